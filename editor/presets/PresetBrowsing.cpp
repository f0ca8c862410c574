/*
 * Connects the preset box, the panel and the save sheet to the processor. Each load follows one
 * order: push an undo state, load, move the step anchor, then refresh the box. Stepping works on
 * the processor's step list, whereas the panel picks by factory index or user name, so the anchor
 * is set by index in one case and by name in the other.
 */
#include "editor/presets/PresetBrowsing.h"

#include "processor/PelluxAudioProcessor.h"

namespace pellux
{
PresetBrowsing::PresetBrowsing (PelluxAudioProcessor& processorToUse, PresetBox& box, PresetPanel& panel,
                                SaveSheet& sheet, juce::Component& repaintTarget)
    : processor (processorToUse), presetBox (box), presetPanel (panel), saveSheet (sheet), face (repaintTarget)
{
}

void PresetBrowsing::installCallbacks()
{
    presetBox.onPrevious = [this] { stepPreset (-1); };
    presetBox.onNext = [this] { stepPreset (1); };
    presetBox.onOpen = [this] { openPresetPanel(); };
    saveSheet.onSave = [this] (const juce::String& name) { return savePreset (name); };
}

void PresetBrowsing::stepPreset (int delta)
{
    const auto list = processor.getPresetStepList();

    if (list.isEmpty())
        return;

    auto i = processor.getStepAnchorIndex() + delta;

    // Wraps at both ends: in a list of 12, stepping back from 0 gives 11 and stepping on from 11
    // gives 0.
    if (i < 0)
        i = list.size() - 1;

    if (i >= list.size())
        i = 0;

    // The step list leaves out factory preset 0, INIT, and puts the user presets after the factory
    // ones. With 9 factory names, entries 0 to 7 load factory presets 1 to 8, and entry 8 is the
    // first user preset.
    const auto factoryCount = processor.getFactoryPresetNames().size() - 1;
    // Has to come before the load, which replaces the settings that undo should bring back.
    processor.pushUndoState();

    if (i < factoryCount)
        processor.loadFactoryPreset (i + 1);
    else
        processor.loadUserPreset (list[i]);

    processor.setStepAnchorIndex (i);
    refreshPresetBox();
}

void PresetBrowsing::openPresetPanel()
{
    const auto factoryNames = processor.getFactoryPresetNames();

    // The names are captured by value because the callback runs after this function has returned.
    presetPanel.onFactory = [this, factoryNames] (int index)
    {
        processor.pushUndoState();
        processor.loadFactoryPreset (index);

        if (index > 0) // INIT leaves the step anchor where it was
            processor.setStepAnchorName (factoryNames[index]);

        refreshPresetBox();
    };

    presetPanel.onUser = [this] (const juce::String& name)
    {
        processor.pushUndoState();
        processor.loadUserPreset (name);
        processor.setStepAnchorName (name);
        refreshPresetBox();
    };

    presetPanel.onDelete = [this, factoryNames] (const juce::String& rowName)
    {
        // Taken before the refresh, which rebuilds the rows the name may belong to.
        const auto name = rowName;
        processor.deleteUserPreset (name);
        // The panel stays open after a deletion and shows the shortened list. Deleting pushes no
        // undo state.
        presetPanel.refresh (factoryNames, processor.getUserPresetNames(), processor.getPresetName());
    };

    presetPanel.open (factoryNames, processor.getUserPresetNames(), processor.getPresetName(), presetBox.getBounds());
}

void PresetBrowsing::refreshPresetBox()
{
    presetBox.setName (processor.getPresetName());
    face.repaint();
}

void PresetBrowsing::openSaveSheet()
{
    saveSheet.open (processor.getPresetName());
}

bool PresetBrowsing::savePreset (const juce::String& name)
{
    // A refused name or a failed write leaves the old name and state; the box shows whichever holds.
    const auto saved = processor.saveUserPreset (name);
    refreshPresetBox();
    return saved;
}
} // namespace pellux

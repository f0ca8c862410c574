#pragma once

#include "editor/presets/PresetBox.h"
#include "editor/presets/PresetPanel.h"
#include "editor/presets/SaveSheet.h"

class PelluxAudioProcessor;

namespace pellux
{
/** What the preset box, the preset panel and the save sheet do to the processor: step to the previous
    or next preset, open the panel, load or delete what it picks, save under a new name, and show the
    current preset's name. Message thread
    only; the name is always read through the processor's guarded getPresetName. */
class PresetBrowsing
{
public:
    /** repaintTarget is repainted whenever the preset may have changed. */
    PresetBrowsing (PelluxAudioProcessor& processorToUse, PresetBox& box, PresetPanel& panel, SaveSheet& sheet,
                    juce::Component& repaintTarget);

    /** The box's previous, next and open callbacks and the sheet's save. */
    void installCallbacks();

    /** Loads the preset delta steps from the step anchor (-1 previous, +1 next), wrapping, and anchors it. */
    void stepPreset (int delta);

    /** Opens the panel under the box with the current names; its callbacks are set afresh each time. */
    void openPresetPanel();

    /** The box shows the processor's current preset name. */
    void refreshPresetBox();

    /** The header's save button: opens the sheet with the current preset name. */
    void openSaveSheet();

    /** The sheet's save: stores the settings under name; true when the preset was written. Saving
        pushes no undo state and leaves the step anchor alone. */
    bool savePreset (const juce::String& name);

private:
    PelluxAudioProcessor& processor;
    PresetBox& presetBox;
    PresetPanel& presetPanel;
    SaveSheet& saveSheet;
    juce::Component& face;

    JUCE_DECLARE_NON_COPYABLE (PresetBrowsing)
};
} // namespace pellux

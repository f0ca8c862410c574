#pragma once

#include "editor/presets/PresetBox.h"
#include "editor/presets/PresetPanel.h"

class PelluxAudioProcessor;

namespace pellux
{
/** What the preset box and the preset panel do to the processor: step to the previous or next preset,
    open the panel, load or delete what it picks, and show the current preset's name. Message thread
    only; the name is always read through the processor's guarded getPresetName. */
class PresetBrowsing
{
public:
    /** repaintTarget is repainted whenever the preset may have changed. */
    PresetBrowsing (PelluxAudioProcessor& processorToUse, PresetBox& box, PresetPanel& panel, juce::Component& repaintTarget);

    /** The box's previous, next and open callbacks. */
    void installCallbacks();

    /** Loads the preset delta steps from the step anchor (-1 previous, +1 next), wrapping, and anchors it. */
    void stepPreset (int delta);

    /** Opens the panel under the box with the current names; its callbacks are set afresh each time. */
    void openPresetPanel();

    /** The box shows the processor's current preset name. */
    void refreshPresetBox();

private:
    PelluxAudioProcessor& processor;
    PresetBox& presetBox;
    PresetPanel& presetPanel;
    juce::Component& face;

    JUCE_DECLARE_NON_COPYABLE (PresetBrowsing)
};
} // namespace pellux

#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
// One undo step: every parameter's normalised value and the preset bookkeeping that went with it.
struct HistoryEntry
{
    juce::Array<float> values;
    juce::Array<float> presetReference;
    juce::String presetName;
    juce::String stepAnchorName;
    int stepAnchorIndex = -1;
    bool presetDirty = false;
};
} // namespace pellux

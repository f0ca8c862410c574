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

// Two steps that would undo to the same sound under the same name: pushing the second adds nothing.
// The reference, the anchor and the dirty flag take no part.
inline bool sameValuesAndName (const HistoryEntry& a, const HistoryEntry& b)
{
    return a.values == b.values && a.presetName == b.presetName;
}
} // namespace pellux

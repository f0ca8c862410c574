/*
 * Saves a state tree as XML without its session part, and parses such a file back into a tree.
 */
#include "processor/PresetFile.h"

#include "processor/ParameterIds.h"
#include "processor/StateKeys.h"
#include "processor/StateTree.h"

namespace pellux::PresetFile
{
bool write (juce::ValueTree stateCopy, const juce::File& file)
{
    if (file == juce::File())
        return false;

    // A ValueTree passed by value still refers to the same nodes, so these removals reach the
    // caller's tree: hand in a deep copy.
    for (const auto* key : { StateKeys::editorScale, StateKeys::presetName, StateKeys::presetDirty, StateKeys::stepAnchor })
        stateCopy.removeProperty (key, nullptr);

    // Backwards, because a removal shifts the children after it.
    for (auto i = stateCopy.getNumChildren(); --i >= 0;)
        if (stateCopy.getChild (i)[StateKeys::id].toString() == ParameterIds::bypass)
            stateCopy.removeChild (i, nullptr);

    const auto xml = stateCopy.createXml();
    return xml != nullptr && xml->writeTo (file);
}

juce::ValueTree read (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};

    const auto xml = juce::parseXML (file);
    return xml != nullptr ? stateTreeFromXml (*xml) : juce::ValueTree();
}
} // namespace pellux::PresetFile

#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace pellux
{
// A user preset file: the state tree's parameters except "bypass", and its own properties except
// the editor scale and the preset bookkeeping, which belong to the session, not to the sound.
namespace PresetFile
{
    // Writes a preset made from a copy of the state tree; true when the file was written.
    bool write (juce::ValueTree stateCopy, const juce::File& file);

    // The state a preset file holds, or an invalid tree when the file is missing, does not parse
    // or has another root.
    juce::ValueTree read (const juce::File& file);
}
} // namespace pellux

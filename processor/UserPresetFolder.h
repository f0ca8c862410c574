#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
// The per-user folder that every build of the plug-in shares for its user presets.
namespace UserPresetFolder
{
    // The folder, made (with its parents) when missing; a failure to make it is left to the reads
    // and writes that follow.
    juce::File get();

    // The presets in the folder: files ending in ".xml" in any letter case, hidden ones included,
    // without the extension, in natural order without regard to case.
    juce::StringArray names();

    // The file of a preset: the one listed under that name when there is one, else "<name>.xml".
    // The name is only ever a file name inside the folder: a leading "~" or dots never lead out of it.
    juce::File fileFor (const juce::String& name);
}
} // namespace pellux

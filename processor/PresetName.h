#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
// A name that makes a file lying directly in the user preset folder on every platform the presets
// are shared between: no path or wildcard characters, no control characters, no reserved device name.
bool isValidPresetName (const juce::String& name);
} // namespace pellux

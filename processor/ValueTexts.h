#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
// Value-to-text functions of the float parameters; each ignores the length limit.
juce::String percentText (float value, int maximumLength);
juce::String hertzText (float value, int maximumLength);
juce::String decibelText (float value, int maximumLength);
juce::String waveText (float value, int maximumLength);
} // namespace pellux

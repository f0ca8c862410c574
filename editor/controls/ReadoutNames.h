#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
/** The LCD's names for the wave shapes at wave 0, 25, 50, 75 and 100. */
inline const juce::StringArray waveReadoutNames { "SINE", "TRIANGLE", "SQUARE", "RAMP", "PUMP" };

/** The LCD's short names for the pan modes, by choice index. */
inline const juce::StringArray panReadoutNames { "OFF", "AUTO", "PP", "RND" };
} // namespace pellux

#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace pellux
{
// What the host's play head said at the start of a block.
struct HostTransport
{
    double bpm = 120.0;
    double ppq = 0.0;
    bool isPlaying = false;
    bool hasBpm = false;
};

// A missing play head or position leaves the defaults.
HostTransport readHostTransport (juce::AudioPlayHead* playHead);
} // namespace pellux

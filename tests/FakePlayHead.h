#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace pellux::test
{
// A play head that reports whatever a test sets; no position at all when `position` is empty.
struct FakePlayHead final : juce::AudioPlayHead
{
    FakePlayHead() = default;
    explicit FakePlayHead (const PositionInfo& info) : position (info) {}

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    // Built in place where it is returned: the framework's play head base is not meant to be copied.
    static FakePlayHead withTempo (double bpm, double ppq = 0.0, bool playing = true)
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return FakePlayHead { info };
    }

    juce::Optional<PositionInfo> position;
};
} // namespace pellux::test

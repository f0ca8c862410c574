#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace pellux::test
{
// A play head that reports whatever a test sets; no position at all when `position` is empty.
struct FakePlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    static FakePlayHead withTempo (double bpm, double ppq = 0.0, bool playing = true)
    {
        FakePlayHead head;
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        head.position = info;
        return head;
    }

    juce::Optional<PositionInfo> position;
};
} // namespace pellux::test

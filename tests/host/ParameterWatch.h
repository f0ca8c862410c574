#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace pellux::test
{
// What a host sees of one parameter: every value it is sent and the gestures around them.
class ParameterWatch : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterWatch (juce::AudioProcessorParameter& parameter);
    ~ParameterWatch() override;

    std::vector<float> values() const;
    int gesturesBegun() const;
    int gesturesEnded() const;

private:
    void parameterValueChanged (int, float newValue) override;
    void parameterGestureChanged (int, bool starting) override;

    juce::AudioProcessorParameter& parameter;
    juce::CriticalSection lock;
    std::vector<float> seen;
    int begun = 0;
    int ended = 0;
};
} // namespace pellux::test

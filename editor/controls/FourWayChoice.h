#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PelluxAudioProcessor;

namespace pellux
{
/** A control of four pressable parts bound to a four-way choice parameter: a press on part i is
    one complete edit, after an undo push, and then a readout of i. */
class FourWayChoice : public juce::Component
{
public:
    FourWayChoice (PelluxAudioProcessor& processor, const juce::String& parameterId, int initialSelection);
    ~FourWayChoice() override;

    /** The choice drawn as chosen: follows the parameter silently. */
    int getSelected() const noexcept { return selected; }

    /** Called after every choosing press with the chosen index. */
    std::function<void (int)> readout;

protected:
    /** A press chose part i. */
    void choose (int index);

private:
    PelluxAudioProcessor& processor;
    juce::RangedAudioParameter& parameter;
    juce::ParameterAttachment attachment;
    int selected;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FourWayChoice)
};
} // namespace pellux

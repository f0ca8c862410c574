#pragma once

#include "editor/art/ReducedArt.h"
#include "editor/controls/KnobBase.h"

namespace pellux
{
/** An image knob on the device front: the look's knob art with a pointer line; greyed while disabled. */
class PanelKnob : public KnobBase
{
public:
    /** knobImage points into the look store, which outlives the knob. */
    PanelKnob (PelluxAudioProcessor& processor, const juce::String& parameterId, const juce::String& caption,
               int steps, const juce::Image* knobImage, juce::Colour pointerColour);
    ~PanelKnob() override;

    /** Called whenever a look is applied. */
    void setArt (const juce::Image* newKnobImage, juce::Colour newPointerColour);

    void paint (juce::Graphics& g) override;

private:
    const juce::Image& disabledArt();

    const juce::Image* knobImage;
    juce::Colour pointerColour;
    juce::Image disabledImage;
    const juce::Image* disabledImageSource = nullptr;
    ReducedArt reducedArt, reducedDisabledArt;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelKnob)
};
} // namespace pellux

#pragma once

#include "editor/art/ReducedArt.h"
#include "editor/controls/KnobBase.h"

namespace pellux
{
/** A small arc knob of the header strip (58 x 74): track and value arcs, the knob art, a pointer and
    its caption. Draws the same whether or not it is disabled. */
class HeaderKnob : public KnobBase
{
public:
    HeaderKnob (PelluxAudioProcessor& processor, const juce::String& parameterId, const juce::String& caption);
    ~HeaderKnob() override;

    /** Called whenever a look is applied; no image draws the store's header knob art. */
    void setArt (const juce::Image* newKnobImage, juce::Colour newPointerColour);

    void paint (juce::Graphics& g) override;

private:
    const juce::Image* knobImage = nullptr;
    juce::Colour pointerColour { 0xffe8edf5 };
    ReducedArt reducedArt;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderKnob)
};
} // namespace pellux

#pragma once

#include "editor/art/ReducedArt.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux
{
/** The blade art, turned by angle about the centre of this square component. The art is reduced
    once per size to about the drawn device pixels, and each new angle turns that copy straight into
    a picture of the component's device pixels. */
class Blades : public juce::Component
{
public:
    Blades();

    void paint (juce::Graphics& g) override;

    /** The look's blade art; null draws the classic blades of the shared look store. */
    const juce::Image* bladeImage = nullptr;

    /** Degrees, clockwise. */
    float angle = 0.0f;

private:
    ReducedArt reduced;
    juce::Image turned, turnedFrom;
    float turnedAngle = 0.0f;
    int turnedSide = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Blades)
};
} // namespace pellux

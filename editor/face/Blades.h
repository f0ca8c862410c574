#pragma once

#include "editor/art/ReducedArt.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux
{
/** The blade art, turned by angle about the centre of this square component. The art is reduced
    once per size to about the drawn device pixels, so each frame only rotates that copy. */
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

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Blades)
};
} // namespace pellux

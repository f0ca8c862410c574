#pragma once

#include "editor/art/ReducedArt.h"
#include "editor/face/CachedLayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux
{
/** The blade art, turned by angle about the centre of this square component. The art is reduced
    once per size to about the drawn device pixels, and each paint turns that copy straight into a
    picture of the component's device pixels.

    The blades turn every frame between the face's picture and the device front, both cached layers.
    So the square is painted here whole: the face picture, the blades and the front composed in one
    opaque image that lands on the device grid as a plain copy. The face and the front leave the
    square to it. */
class Blades : public juce::Component
{
public:
    /** behind and inFront are the face's layers, in the coordinates of this component's parent. */
    Blades (CachedLayer& behind, CachedLayer& inFront);

    void paint (juce::Graphics& g) override;

    /** The look's blade art; null draws the classic blades of the shared look store. */
    const juce::Image* bladeImage = nullptr;

    /** Degrees, clockwise. */
    float angle = 0.0f;

private:
    CachedLayer& behind;
    CachedLayer& inFront;
    ReducedArt reduced;
    juce::Image composed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Blades)
};
} // namespace pellux

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** The image halved (2 x 2 box average) as often as it stays at least width x height, so the final
    scaled draw shrinks by less than two and the framework's bilinear resampling does not alias.
    An invalid source or a size below 1 gives an invalid image. */
juce::Image reducedByHalving (const juce::Image& source, int width, int height);

/** The number of device pixels one unit of g's coordinates covers. */
float physicalScale (juce::Graphics& g);

/** One piece of art kept at the size it is drawn at: remade only when the art or the size changes,
    never on a plain repaint. */
class ReducedArt
{
public:
    /** The art reduced for a rectangle of width x height device pixels (rounded up). */
    const juce::Image& forSize (const juce::Image& source, float width, float height);

    /** Draws source into area of g, reduced for the device pixels that area covers. */
    void draw (juce::Graphics& g, const juce::Image& source, juce::Rectangle<float> area, float opacity = 1.0f);

private:
    juce::Image sourceSeen, reduced;
    int reducedForWidth = 0, reducedForHeight = 0;
};
} // namespace pellux

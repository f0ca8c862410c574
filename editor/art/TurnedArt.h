#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Renders square art turned clockwise by angleDegrees about its centre into the ARGB image dest,
    scaled to diameter pixels wide and centred on centre (in dest's pixels, where pixel (x, y) spans
    x..x + 1), with bilinear sampling of the premultiplied pixels. Only the disc of that diameter is
    drawn; the rest of dest is cleared.

    This is the framework's rotated image draw done directly into a picture the size of its device
    pixels, which the blades need every frame: it skips the transparent gaps between blades and
    needs no clip, so it costs a fraction of a general transformed fill. */
void renderTurned (const juce::Image& art, float angleDegrees, float diameter, juce::Point<float> centre, juce::Image& dest);
} // namespace pellux

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Renders square art turned clockwise by angleDegrees about its centre into dest, scaled so the
    art's width fills dest's width, with bilinear sampling of the premultiplied pixels. Only the disc
    inscribed in dest is drawn; the rest of dest is cleared. dest must be a square ARGB image.

    This is the framework's rotated image draw done directly into a picture the size of its device
    pixels, which the blades need every frame: it skips the transparent gaps between blades and
    needs no clip, so it costs a fraction of a general transformed fill. */
void renderTurned (const juce::Image& art, float angleDegrees, juce::Image& dest);
} // namespace pellux

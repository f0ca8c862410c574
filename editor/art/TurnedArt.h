#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Blends square art, turned clockwise by angleDegrees about its centre, over the RGB image dest:
    scaled to diameter pixels wide and centred on centre (in dest's pixels, where pixel (x, y) spans
    x..x + 1), sampled bilinearly from its premultiplied pixels. Only the disc of that diameter is
    touched; missing art leaves dest as it was.

    This is the framework's rotated image draw done straight into a picture of device pixels, which
    the blades need every frame: it visits only the disc, skips the transparent gaps between blades,
    and walks the art in small tiles so that a turned read stays in the cache. */
void blendTurned (const juce::Image& art, float angleDegrees, float diameter, juce::Point<float> centre, juce::Image& dest);
} // namespace pellux

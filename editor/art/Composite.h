#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Fills the RGB image dest with the RGB image source read from sourceTopLeft on; what lies
    outside source is black. */
void copyArea (juce::Image& dest, const juce::Image& source, juce::Point<int> sourceTopLeft);

/** Blends the premultiplied ARGB image source over the RGB image dest, source's pixel (0, 0) landing
    on dest's pixel at. Transparent source pixels are skipped. */
void blendOver (juce::Image& dest, const juce::Image& source, juce::Point<int> at);
} // namespace pellux

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Art a control can draw and measure: an image that failed to decode or has no pixels counts as
    no art, so nothing divides by its size. */
bool isDrawable (const juce::Image& art);

/** The art handed to a control, or the store's classic art of that role when none was handed over. */
const juce::Image& artOrFallback (const juce::Image* handed, const juce::Image& classic);

/** Where art lands when fitted into area, centred, with its aspect ratio kept. */
juce::Rectangle<float> fittedArea (const juce::Image& art, juce::Rectangle<float> area);

/** The point at angle radians, clockwise from 12 o'clock, on the circle of radius r about centre. */
juce::Point<float> pointOnCircle (juce::Point<float> centre, float r, float angle);
} // namespace pellux

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** A horizontal or vertical line of the given thickness, filled as the rectangle that stroking it
    with flat ends would cover: the same pixels without building and stroking a path. */
inline void fillAxisLine (juce::Graphics& g, float x1, float y1, float x2, float y2, float thickness)
{
    const auto half = 0.5f * thickness;
    const auto horizontal = y1 == y2;
    g.fillRect (juce::Rectangle<float> ({ x1, y1 }, { x2, y2 }).expanded (horizontal ? 0.0f : half,
                                                                          horizontal ? half : 0.0f));
}
} // namespace pellux

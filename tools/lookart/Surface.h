#pragma once

#include "Style.h"

namespace lookart
{
// Fills a region with a material: its shading, the texture of its finish and its sheen.
// The seed makes the texture the same on every run.
void paintSurface (juce::Graphics&, const juce::Path& area, const Surface&, float pxPerUnit, juce::uint32 seed);

} // namespace lookart

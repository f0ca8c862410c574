#pragma once

#include "Layout.h"

namespace lookart
{
// The motor housing and the column that carries it down into the base, at frame size; the
// editor draws it behind the blades, so everything else stays transparent.
juce::Image paintNeck (const LookStyle&, const Layout&);

// The column alone, in an image of its own width; the housing's centre at housingCy.
void paintColumn (juce::Graphics&, const LookStyle&, juce::Rectangle<float> column, float housingCy, float housingR, float pxPerUnit);

} // namespace lookart

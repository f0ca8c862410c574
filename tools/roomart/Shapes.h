#pragma once

#include "Canvas.h"

namespace pellux::roomart
{
// Solids that several props are built from, drawn in perspective.

// An upright cylinder (or a tapered one: topScale != 1) standing at (x, y, z), shaded across.
void cylinder (Canvas& c, float x, float y, float z, float radius, float height, juce::Colour colour, float topScale = 1.0f, bool open = false);

// A box from (x0, y0, z0) to (x1, y1, z1); draws the faces the camera sees.
void box (Canvas& c, float x0, float y0, float z0, float x1, float y1, float z1, juce::Colour colour);

// A soft shadow where something stands on a horizontal surface.
void contactShadow (Canvas& c, float x, float y, float z, float radius, float alpha = 0.45f);

// Leaves growing from a point: each leaf an ellipse at the end of a curved stem.
void foliage (Canvas& c, juce::Point<float> base, float pixelsHigh, juce::Colour colour, int count, float spread, float leafSize);

// A fern or palm frond from a base to a tip, with leaflets either side.
void frond (Canvas& c, juce::Point<float> base, juce::Point<float> tip, float width, juce::Colour colour);
} // namespace pellux::roomart

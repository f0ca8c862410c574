#pragma once

#include "Style.h"

namespace lookart
{
// The silhouette of a base inside its bounding box; corner is in pixels.
juce::Path bodyOutline (Outline, juce::Rectangle<float> box, float taper, float corner);

} // namespace lookart

#pragma once

#include "Style.h"

namespace lookart
{
// The shade laid over the room behind the device: a tinted vignette and a darker floor.
juce::Image paintShade (Colour tint, float strength);

} // namespace lookart

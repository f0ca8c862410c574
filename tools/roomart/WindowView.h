#pragma once

#include "Canvas.h"
#include "RoomDescription.h"

namespace pellux::roomart
{
// What is seen through a window, painted into the window's bounds on the picture.
void paintWindowView (Canvas& c, const WindowDescription& w, juce::Rectangle<float> area);
} // namespace pellux::roomart

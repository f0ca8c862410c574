#pragma once

#include "RoomDescription.h"

namespace pellux::roomart
{
// Paints one room as a square picture, the same pixels on every run.
juce::Image paintRoom (const RoomDescription& room);
} // namespace pellux::roomart

#pragma once

#include "RoomSpec.h"

namespace pellux::roomart
{
// Paints one room as a square picture, the same pixels on every run.
juce::Image paintRoom (const RoomSpec& room);
} // namespace pellux::roomart

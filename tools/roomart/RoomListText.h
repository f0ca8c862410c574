#pragma once

#include "RoomDescription.h"

namespace pellux::roomart
{
// The room list the editor reads: a JSON array of { "file", "label", "res" }, in chooser order.
juce::String roomListText (const std::vector<RoomDescription>& rooms);
} // namespace pellux::roomart

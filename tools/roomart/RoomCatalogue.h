#pragma once

#include "RoomSpec.h"

namespace pellux::roomart
{
// The 33 rooms in the order the room chooser lists them.
std::vector<RoomSpec> roomCatalogue();

// "room-" + file + ".jpg": its resource identifier is "room" + the file without dashes + "_jpg".
juce::String pictureFileName (const RoomSpec& room);
juce::String pictureIdentifier (const RoomSpec& room);
} // namespace pellux::roomart

#pragma once

#include "RoomDescription.h"

namespace pellux::roomart
{
// The 33 rooms in the order the room chooser lists them.
std::vector<RoomDescription> roomCatalogue();

// "room-" + file + ".jpg": its resource identifier is "room" + the file without dashes + "_jpg".
juce::String pictureFileName (const RoomDescription& room);
juce::String pictureIdentifier (const RoomDescription& room);
} // namespace pellux::roomart

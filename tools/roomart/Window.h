#pragma once

#include "Canvas.h"
#include "RoomDescription.h"

namespace pellux::roomart
{
// The window in the left wall: its reveal, the view, the frame and glazing bars.
void paintWindow (Canvas& c, const RoomDescription& room);

// The patches of light the window throws on the floor and the back wall, pane by pane.
void paintWindowLight (Canvas& c, const RoomDescription& room);
} // namespace pellux::roomart

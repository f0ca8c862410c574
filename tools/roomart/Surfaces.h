#pragma once

#include "Canvas.h"
#include "RoomDescription.h"

namespace pellux::roomart
{
// The room's materials, each painted on its plane in perspective.
void paintWallFinish (Canvas& c, const Plane& plane, float width, float v0, float v1, const Finish& finish);
void paintFloor (Canvas& c, const RoomDescription& room);
void paintCeiling (Canvas& c, const RoomDescription& room);
void paintTable (Canvas& c, const RoomDescription& room);
} // namespace pellux::roomart

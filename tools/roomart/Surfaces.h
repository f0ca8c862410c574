#pragma once

#include "Canvas.h"
#include "RoomSpec.h"

namespace pellux::roomart
{
// The room's materials, each painted on its plane in perspective.
void paintWallFinish (Canvas& c, const Plane& plane, float width, float v0, float v1, const Finish& finish);
void paintFloor (Canvas& c, const RoomSpec& room);
void paintCeiling (Canvas& c, const RoomSpec& room);
void paintTable (Canvas& c, const RoomSpec& room);
} // namespace pellux::roomart

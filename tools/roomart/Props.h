#pragma once

#include "Canvas.h"
#include "RoomDescription.h"

namespace pellux::roomart
{
// Each prop routine, chosen by the prop's kind.
void paintFloorProp (Canvas& c, const RoomDescription& room, const Prop& p);
void paintWallProp (Canvas& c, const RoomDescription& room, const Prop& p);
void paintCeilingProp (Canvas& c, const RoomDescription& room, const Prop& p);
void paintTableProp (Canvas& c, const RoomDescription& room, const Prop& p);

void paintProp (Canvas& c, const RoomDescription& room, const Prop& p);

// The point on its wall that a hung prop is centred on.
inline Vec3 wallPoint (const RoomGeometry& geo, const Prop& p)
{
    if (std::abs (p.x) >= geo.halfWidth)
        return { p.x < 0 ? -geo.halfWidth : geo.halfWidth, p.y, p.z };
    return { p.x, p.y, geo.depth };
}
} // namespace pellux::roomart

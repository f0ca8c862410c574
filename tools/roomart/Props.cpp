#include "Props.h"

namespace pellux::roomart
{
void paintProp (Canvas& c, const RoomSpec& room, const Prop& p)
{
    switch (p.kind)
    {
        case PropKind::frame: case PropKind::poster: case PropKind::neon: case PropKind::mirror: case PropKind::radiator:
            paintWallProp (c, room, p);
            break;
        case PropKind::fan: case PropKind::pendant: case PropKind::lantern: case PropKind::stringLights:
            paintCeilingProp (c, room, p);
            break;
        default:
            standsOnTable (p.kind) ? paintTableProp (c, room, p) : paintFloorProp (c, room, p);
            break;
    }
}
} // namespace pellux::roomart

/*
 * Sends a prop to one of four painters by its kind, testing wall, ceiling and table before falling
 * back to floor.
 */
#include "Props.h"

namespace pellux::roomart
{
void paintProp (Canvas& c, const RoomDescription& room, const Prop& p)
{
    if (hangsOnWall (p.kind))
        paintWallProp (c, room, p);
    else if (hangsFromCeiling (p.kind))
        paintCeilingProp (c, room, p);
    else
        standsOnTable (p.kind) ? paintTableProp (c, room, p) : paintFloorProp (c, room, p);
}
} // namespace pellux::roomart

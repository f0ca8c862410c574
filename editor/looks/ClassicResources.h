#pragma once

#include "editor/looks/EmbeddedResource.h"

#include <array>

namespace pellux
{
/** The classic look's files and the room list, taken from their generated resources directly. */
struct ClassicResources
{
    ResourceBytes plateBase, plateNeck, neckPart, blades, guard, shadow, knobSm, knobLg, knobAmb, headerKnob;
    ResourceBytes keyUp, keyDn, fader, makerLogo;
    std::array<ResourceBytes, 4> panU, panL;
    ResourceBytes plateLayout, neckLayout, roomList;
};

ClassicResources classicResources();
} // namespace pellux

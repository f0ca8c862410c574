#pragma once

#include "Style.h"
#include <array>

namespace lookart
{
// A centre and a diameter.
template <typename Number>
struct Circle
{
    Number x {}, y {}, d {};
};

using Disc = Circle<double>;  // in a layout text
using Spot = Circle<float>;   // on a picture

// One look's layout text, in pixels of its base art: exactly what goes into "<id>-layout.json".
struct Layout
{
    double frameW = 0.0, frameH = 0.0;
    double top = 0.0;           // top line of the base body (a key the editor does not read)
    double bottom = 0.0, neckCx = 0.0, baseWidth = 0.0;
    Disc guard;
    double guardScale = 1.0, bladesD = 0.0, hubRatio = 0.21;
    std::array<Disc, 4> small;
    double smScale = 1.0;
    std::array<Disc, 3> big;
    double lgScale = 1.0;
    std::array<double, 4> keyX {};
    double keyFloor = 0.0, keyW = 0.0, keyScale = 1.0, keyAspect = 1.0;
    double panCx = 0.0, panCy = 0.0, panBtn = 0.0, panAspect = 1.0;
    double faderX0 = 0.0, faderX1 = 0.0, faderY = 0.0, faderCapH = 50.0;
    double screenX0 = 0.0, screenY0 = 0.0, screenX1 = 0.0, screenY1 = 0.0;
    Colour hubColour;
    bool smLight = true, lgLight = false, syncLight = true;
};

// Pixel sizes of a look's control art; the drawn aspect of keys, caps and the fader cap
// follows from them.
struct ArtSizes
{
    int keyW = 160, keyUpH = 280, keyDnH = 262;
    int capW = 110, capH = 110;
    int faderW = 88, faderH = 160;
    int knobSm = 160, knobLg = 200;
};

ArtSizes artSizesFor (const LookStyle&);

// Places every control on the base from the look's proportions.
Layout planLayout (const LookStyle&);

// The layout as its JSON text.
juce::String layoutToJson (const Layout&);

} // namespace lookart

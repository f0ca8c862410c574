/*
 * Turns a look's parsed layout, or the classic plate's, into a FaceGeometry of positions and sizes
 * in face units. placeLook picks the route: a layout with a usable scale goes to placeFromLayout,
 * anything else to placeFromPlate. Both work out a scale and an origin first, then pass each
 * coordinate through local x and y helpers, while lengths are multiplied without the origin. The
 * bounds functions round the finished floats to whole-unit rectangles for the child components.
 */
#include "editor/face/FaceGeometry.h"

#include "editor/looks/VarAccess.h"

#include <cmath>

namespace pellux
{
namespace
{
constexpr double plateWidthUnits = 560.0, plateLeft = 150.0;

// A look-list scale puts the guard's top at 130 and the bottom line at 971.5.
double layoutScale (const juce::var& layout)
{
    // With cy 300, d 400 and bottom 1783 the guard's top is at 100, the span is 1683 and the scale
    // is 0.5. A zero span divides to infinity and an inverted one gives a negative scale, so
    // canPlaceFromLayout tests the result.
    const auto& guard = layout["guard"];
    const auto guardTop = numberOr (guard, "cy", 0) - numberOr (guard, "d", 0) / 2;
    return 841.5 / (numberOr (layout, "bottom", 0) - guardTop);
}

juce::Colour hubColourOf (const juce::var& layout)
{
    // The "ff" in front makes the colour opaque: "#3366cc" becomes ff3366cc. A short form such as
    // "#36c" has three digits and falls back to the accent colour.
    const auto digits = textOf (layout, "hubColor").removeCharacters ("#");
    return digits.length() == 6 ? juce::Colour::fromString ("ff" + digits) : Palette::accentOrange;
}

juce::Colour pointerFor (bool light)
{
    return light ? Palette::pointerLight : Palette::pointerDark;
}
} // namespace

juce::Rectangle<int> FaceGeometry::bladeBounds() const
{
    return centredBounds (guardCx, guardCy, bladeSize, bladeSize);
}

juce::Rectangle<int> FaceGeometry::knobBounds (const KnobPlace& knob)
{
    return centredBounds (knob.centre.x, knob.centre.y, knob.diameter, knob.diameter);
}

juce::Rectangle<int> FaceGeometry::panCapsBounds() const
{
    // The gap comes from the cap width in both directions. Caps of 30 x 33.9 have a gap of 3.6,
    // giving 71.6 x 79.4, rounded to 72 x 79.
    return centredBounds (panCentre.x, panCentre.y, 2 * capWidth + capGap() + 8, 2 * capHeight + capGap() + 8);
}

juce::Rectangle<int> FaceGeometry::screenBounds() const
{
    return roundedBounds (screen);
}

FaceGeometry placeFromPlate (const juce::var& P)
{
    FaceGeometry g;
    g.classic = true;

    const auto& rows = P["rows"];
    const auto& rects = P["rects"];
    const auto& neck = P["neck"];

    auto scale = plateWidthUnits / numberAt (P["plate"], 0);
    // Both tests are needed: infinity and NaN pass the second one, and a negative plate width
    // passes the first.
    if (! std::isfinite (scale) || scale <= 0)
        scale = 0; // a plate of no width places the controls on their rows and draws no device

    const auto plateHeight = scale * numberAt (P["plate"], 1);
    // A plate of 1120 x 1400 has scale 0.5 and height 700, so its top lands at 263.
    const auto originY = 981.0 - plateHeight - 18.0;
    const auto x = [] (double fraction) { return (float) (plateLeft + fraction * plateWidthUnits); };
    const auto y = [&] (double fraction) { return (float) (originY + fraction * plateHeight); };

    g.deviceWidth = (float) plateWidthUnits;
    g.deviceScale = (float) scale;
    g.plateHeight = g.deviceHeight = (float) plateHeight;
    g.originX = (float) plateLeft;
    g.originY = (float) originY;
    g.neckTop = (float) (originY - numberOr (neck, "cutPx", 0) * scale);
    g.guardSize = (float) plateWidthUnits;
    g.bladeSize = 459.2f;
    g.hubSize = 123.984f;
    g.guardCx = x (numberOr (neck, "pivotX", 0.5));

    // The 1.35 must match the small knobs' factor below, and 280 is half the guard size of 560. A
    // first knob with d 0.1 is 75.6 across; centred at y 700 its top is 662.2, which puts the
    // guard's centre at 378.2.
    const auto& firstKnob = elementAt (elementAt (rows, 0), 0);
    // The guard's lower edge sits 4 above the top of the first small knob.
    g.guardCy = (float) ((originY + numberOr (firstKnob, "y", 0) * plateHeight)
                         - numberOr (firstKnob, "d", 0) * plateWidthUnits * 1.35 / 2 - 4 - 280);

    // The diameter is a fraction of the plate's width, not its height, so the plate's proportions
    // don't affect knob size.
    const auto knobAt = [&] (int row, int i, double factor) {
        const auto& e = elementAt (elementAt (rows, row), i);
        return KnobPlace { { x (numberOr (e, "x", 0)), y (numberOr (e, "y", 0)) },
                           (float) (numberOr (e, "d", 0) * plateWidthUnits * factor) };
    };
    for (int i = 0; i < 4; ++i)
        g.smallKnobs[(size_t) i] = knobAt (0, i, 1.35);
    for (int j = 0; j < 3; ++j)
        g.bigKnobs[(size_t) j] = knobAt (1, j, 0.92);

    const auto& bays = P["keyBays"];
    for (int i = 0; i < 4; ++i)
        g.keyCentres[(size_t) i] = x (numberAt (bays["x"], i));
    g.keyWidth = (float) (numberOr (bays, "step", 0) * plateWidthUnits * 0.8);
    g.keyFloor = (float) (originY + numberOr (rects["buttonWell"], "y1", 0) * plateHeight - 3);

    const auto& grid = rects["panGrid"];
    g.panCentre = { x ((numberOr (grid, "x0", 0) + numberOr (grid, "x1", 0)) / 2),
                    y ((numberOr (grid, "y0", 0) + numberOr (grid, "y1", 0)) / 2) };
    // Unlike the plate fractions, panPx is taken directly as face units, without the scale.
    g.capWidth = (float) numberOr (P, "panPx", 30);
    g.capHeight = 1.13f * g.capWidth;

    const auto& fader = rects["fader"];
    // Sizes are differences of fractions times the plate's size; passing them through x or y would
    // add the origin.
    const auto faderLeft = numberOr (fader, "x0", 0), faderTop = numberOr (fader, "y0", 0);
    g.faderTrack = { x (faderLeft), y (faderTop),
                     (float) ((numberOr (fader, "x1", 0) - faderLeft) * plateWidthUnits),
                     (float) ((numberOr (fader, "y1", 0) - faderTop) * plateHeight) };
    // Without a yLine the cap sits at the middle of the track, so the track has to be set first.
    g.faderCapCentreY = fader.hasProperty ("yLine") ? y (numberOr (fader, "yLine", 0)) : g.faderTrack.getCentreY();
    g.faderCapHeight = 1.75f * g.faderTrack.getHeight();

    const auto& screen = rects.hasProperty ("screenDisplay") ? rects["screenDisplay"] : rects["screen"];
    const auto screenLeft = numberOr (screen, "x0", 0), screenTop = numberOr (screen, "y0", 0);
    g.screen = { x (screenLeft), y (screenTop),
                 (float) ((numberOr (screen, "x1", 0) - screenLeft) * plateWidthUnits),
                 (float) ((numberOr (screen, "y1", 0) - screenTop) * plateHeight) };

    g.hubColour = Palette::accentOrange;
    // The base rectangle's fields stay at zero here, so check this flag before using them.
    g.hasBaseRect = false;
    g.smallPointer = Palette::pointerLight;
    g.largePointer = Palette::pointerDark;
    g.syncPointer = Palette::pointerLight;
    g.noBezel = false;
    return g;
}

bool canPlaceFromLayout (const juce::var& layout)
{
    if (! layout.isObject())
        return false;

    const auto k = layoutScale (layout);
    return std::isfinite (k) && k > 0;
}

// Needs a layout that canPlaceFromLayout accepts, since the scale isn't tested again here;
// placeLook makes that check.
FaceGeometry placeFromLayout (const juce::var& L)
{
    FaceGeometry g;
    g.classic = false;

    const auto k = layoutScale (L);
    const auto& guard = L["guard"];
    // Each origin is solved so that one art point lands on a fixed face point. At scale 0.5 a
    // neckCx of 600 gives originX 130, and x (600) is then 430.
    const auto originX = 430.0 - numberOr (L, "neckCx", 0) * k;
    const auto originY = 971.5 - numberOr (L, "bottom", 0) * k;
    const auto x = [&] (double pixels) { return (float) (originX + pixels * k); };
    const auto y = [&] (double pixels) { return (float) (originY + pixels * k); };

    g.deviceScale = (float) k;
    g.deviceWidth = (float) (k * numberAt (L["frame"], 0));
    g.deviceHeight = g.plateHeight = (float) (k * numberAt (L["frame"], 1));
    g.originX = (float) originX;
    g.originY = g.neckTop = (float) originY;
    g.guardCx = x (numberOr (guard, "cx", 0));
    g.guardCy = y (numberOr (guard, "cy", 0));
    // guardScale grows the guard about its centre but doesn't enter the layout scale. A guard 200
    // across with its top at 130 becomes 220 at guardScale 1.1, and its top rises to 120.
    g.guardSize = (float) (k * numberOr (guard, "d", 0) * numberOr (L, "guardScale", 1));
    g.bladeSize = (float) (numberOr (L["blades"], "d", 0) * k * numberOr (L, "bladeScale", 1));
    // Follows the enlarged guard, so guardSize must be set before this.
    g.hubSize = (float) (numberOr (L, "hubRatio", 0.21) * g.guardSize);

    const auto knobAt = [&] (const char* row, int i, double factor) {
        const auto& e = elementAt (L[row], i);
        return KnobPlace { { x (numberOr (e, "x", 0)), y (numberOr (e, "y", 0)) },
                           (float) (numberOr (e, "d", 0) * k * factor) };
    };
    for (int i = 0; i < 4; ++i)
        g.smallKnobs[(size_t) i] = knobAt ("small", i, numberOr (L, "smScale", 1));
    for (int j = 0; j < 3; ++j)
        g.bigKnobs[(size_t) j] = knobAt ("big", j, numberOr (L, "lgScale", 1));

    const auto& keys = L["keys"];
    for (int i = 0; i < 4; ++i)
        g.keyCentres[(size_t) i] = x (numberAt (keys["x"], i));
    g.keyWidth = (float) (numberOr (keys, "w", 0) * k * numberOr (L, "keyScale", 1));
    g.keyFloor = y (numberOr (keys, "floor", 0));

    const auto& pan = L["pan"];
    g.panCentre = { x (numberOr (pan, "cx", 0)), y (numberOr (pan, "cy", 0)) };
    g.capWidth = (float) (numberOr (pan, "btn", 0) * k);
    // capWidth already includes the scale, so the aspect is applied without multiplying by k
    // again.
    g.capHeight = (float) (numberOr (L, "panAspect", 1) * g.capWidth);

    const auto& fader = L["fader"];
    // The track is 22 art pixels tall, centred on this line: y 1000 spans 989 to 1011.
    const auto faderY = numberOr (fader, "y", 0);
    g.faderTrack = { x (numberOr (fader, "x0", 0)), y (faderY - 11),
                     (float) ((numberOr (fader, "x1", 0) - numberOr (fader, "x0", 0)) * k), (float) (22 * k) };
    g.faderCapCentreY = y (faderY);
    g.faderCapHeight = (float) (numberOr (L, "faderCapH", 50) * k);

    const auto& screen = L["screen"];
    g.screen = { x (numberOr (screen, "x0", 0)), y (numberOr (screen, "y0", 0)),
                 (float) ((numberOr (screen, "x1", 0) - numberOr (screen, "x0", 0)) * k),
                 (float) ((numberOr (screen, "y1", 0) - numberOr (screen, "y0", 0)) * k) };

    g.hubColour = hubColourOf (L);

    // The rectangle is centred on the neck line, which lies at x 430. A baseWidth of 800 at scale
    // 0.5 is 400 wide and starts at 230.
    const auto baseWidth = numberOr (L, "baseWidth", 0);
    g.baseRectLeft = x (numberOr (L, "neckCx", 0) - baseWidth / 2);
    g.baseRectWidth = (float) (baseWidth * k);
    g.baseRectBottom = y (numberOr (L, "bottom", 0));
    g.hasBaseRect = true;

    g.smallPointer = pointerFor (flagOr (L, "smLight", true));
    g.largePointer = pointerFor (flagOr (L, "lgLight", false));
    g.syncPointer = pointerFor (flagOr (L, "syncLight", true));
    g.noBezel = true;
    return g;
}

FaceGeometry placeLook (const juce::var& layout, const juce::var& plateLayout)
{
    // The classic look's layout is void, so it fails the object test and takes the plate route.
    return canPlaceFromLayout (layout) ? placeFromLayout (layout) : placeFromPlate (plateLayout);
}

juce::Rectangle<int> centredBounds (float cx, float cy, float width, float height)
{
    // Position and size are rounded separately. At width 45, centres 100 and 101 give lefts 77.5
    // and 78.5, and both round to 78.
    return { juce::roundToInt (cx - width / 2), juce::roundToInt (cy - height / 2), juce::roundToInt (width),
             juce::roundToInt (height) };
}

juce::Rectangle<int> roundedBounds (juce::Rectangle<float> area)
{
    // The right edge isn't rounded itself: x 10.4 with width 20.4 becomes 10 and 20, ending at 30
    // rather than 31.
    return { juce::roundToInt (area.getX()), juce::roundToInt (area.getY()), juce::roundToInt (area.getWidth()),
             juce::roundToInt (area.getHeight()) };
}
} // namespace pellux

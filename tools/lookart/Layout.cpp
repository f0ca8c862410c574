/*
 * Places the controls of a look from its proportions and writes the result as JSON. planLayout
 * first fixes the frame and the guard, then finds the usable plate inside the body, stacks three
 * rows in it and splits them into two columns. Style lengths are in the editor's face units and
 * are multiplied by pxPerUnit to become pixels of the base art. Sizes from artSizesFor feed the
 * aspects, so the plan agrees with the pictures painted at those sizes.
 */
#include "Layout.h"
#include "JsonText.h"

namespace lookart
{
namespace
{
// The editor puts the guard's top edge at y 130 and the device's bottom line at y 971.5.
constexpr double faceGuardTop = 130.0;
constexpr double faceBottom = 971.5;

// Keeps one decimal, so 48.26 is stored as 48.3.
double tidy (double v) { return std::round (v * 10.0) / 10.0; }

// Style fields are floats; a ratio written to the layout should read as the decimal it was given.
double ratio (float v) { return std::round ((double) v * 10000.0) / 10000.0; }

// A horizontal span shared by a row of controls. at() cuts it into count equal cells and returns
// the centre of cell i: a span of 0 to 400 with four cells gives 50, 150, 250 and 350.
struct Column
{
    double left, right;
    double width() const { return right - left; }
    double centre() const { return 0.5 * (left + right); }
    double at (int i, int count) const { return left + ((double) i + 0.5) * width() / (double) count; }
};
} // namespace

// The knob sizes keep their defaults. The pressed key is 94% as tall as the raised one: a width of
// 160 with an aspect of 1.75 gives 280 up and 263 down.
ArtSizes artSizesFor (const LookStyle& s)
{
    ArtSizes a;
    a.keyW = s.keyArtW;
    a.keyUpH = juce::roundToInt ((double) a.keyW * s.keyAspect);
    a.keyDnH = juce::roundToInt ((double) a.keyUpH * 0.94);
    a.capW = 110;
    a.capH = juce::roundToInt (110.0 * s.panAspect);
    a.faderH = 160;
    a.faderW = juce::roundToInt (160.0 * s.faderAspect);
    return a;
}

Layout planLayout (const LookStyle& s)
{
    const double u = s.pxPerUnit;
    const auto art = artSizesFor (s);
    Layout l;

    // Vertical frame: the art starts a little above the hub so the neck can rise behind it.
    const double guardCyFace = faceGuardTop + 0.5 * s.guardD;
    // Without a backplate most of the guard lies above the frame. With guardD 400 its centre is at
    // 330 and the frame starts at 282, so the guard centre is only 48 units down.
    const double frameTopFace = s.archBackplate ? faceGuardTop - 24.0 : guardCyFace - 0.12 * s.guardD;
    const double margin = 0.05 * s.bodyW + 8.0;

    // The frame is the size of a picture, so both sides are rounded to whole pixels.
    l.frameW = (double) juce::roundToInt ((s.bodyW + 2.0 * margin) * u);
    l.frameH = (double) juce::roundToInt ((faceBottom + 10.0 - frameTopFace) * u);
    l.neckCx = 0.5 * l.frameW;
    // Positions down the frame are measured from frameTopFace; 10 units stay free below this line.
    l.bottom = tidy ((faceBottom - frameTopFace) * u);
    l.baseWidth = tidy (s.bodyW * u);
    l.top = tidy (l.bottom - s.bodyH * u);

    l.guard = { l.neckCx, tidy ((guardCyFace - frameTopFace) * u), tidy (s.guardD * u) };
    l.guardScale = ratio (s.guardScale);
    l.bladesD = tidy (s.guardD * s.bladeRatio * u);
    l.hubRatio = ratio (s.hubRatio);
    l.keyScale = ratio (s.keyScale);
    // Taken from the rounded pixel sizes and not from the style, so that the key is not stretched
    // by the rounding.
    l.keyAspect = (double) art.keyUpH / (double) art.keyW;
    l.hubColour = s.hubColour;

    // The control plate inside the body; a tapered body is narrowest at its top.
    const double bodyLeft = l.neckCx - 0.5 * l.baseWidth;
    // The loss on each side at the top: a taper of 0.9 on a base width of 1000 gives 50. The plate
    // uses the narrow top width over its full height, so controls clear the slanted sides.
    const double topShrink = 0.5 * (1.0 - s.taper) * l.baseWidth;
    const double inset = (s.panelInset + s.cheek + 14.0) * u;
    const double x0 = bodyLeft + topShrink + inset + (s.outline == Outline::capsule ? 0.25 * s.corner * u : 0.0);
    const double x1 = bodyLeft + l.baseWidth - topShrink - inset - (s.outline == Outline::capsule ? 0.25 * s.corner * u : 0.0);
    const double y0 = l.top + (s.panelInset + 8.0) * u + (s.outline == Outline::stepped || s.outline == Outline::arched ? 10.0 * u : 0.0);
    const double y1 = l.bottom - (s.panelInset + 6.0) * u;

    const double label = 15.0 * u;
    const double smD = s.smallD * u, bigD = s.bigD * u;
    const double keyW = s.keyW * u;
    const double keyH = keyW * s.keyScale * l.keyAspect;
    const double btn = s.panBtn * u, capH = s.panAspect * btn, gap = 0.12 * btn;
    const double faderCapH = s.faderCapH * u;
    const double faderCapW = faderCapH * (double) art.faderW / (double) art.faderH;
    const double screenH = s.screenH * u;

    // The first row must hold either a small knob or two pan caps stacked with a gap, whichever is
    // taller, plus the label strip.
    const double row1 = juce::jmax (smD, 2.0 * capH + gap) + label;
    const double row2 = juce::jmax (screenH, faderCapH + label);
    const double row3 = juce::jmax (keyH, bigD) + label;
    // Free height is shared by four gaps: above, between and below the three rows. With 400
    // available and rows adding up to 320, each gap is 20. The clamp stops a negative gap from
    // making rows overlap; rows that are too tall run on past y1 instead.
    const double spare = juce::jmax (0.0, (y1 - y0 - row1 - row2 - row3) / 4.0);
    const double top1 = y0 + spare, top2 = top1 + row1 + spare, top3 = top2 + row2 + spare;

    const double split = x0 + s.leftShare * (x1 - x0);
    const double colGap = 18.0 * u;
    Column left { x0, split - 0.5 * colGap }, right { split + 0.5 * colGap, x1 };
    if (s.mirrored)
    {
        // The columns swap sides but keep their widths. The right one has to move first, because
        // the left one starts from its new edge. For a plate of 0 to 1000, a share of 0.6 and a
        // gap of 18, left 0 to 591 and right 609 to 1000 become left 409 to 1000 and right 0 to
        // 391.
        const double w = right.width();
        right = { x0, x0 + w };
        left = { right.right + colGap, x1 };
    }

    // Centres the controls in the row without its label strip, which stays free underneath.
    const double smallY = top1 + 0.5 * (row1 - label);
    for (int i = 0; i < 4; ++i)
        l.small[(size_t) i] = { tidy (left.at (i, 4)), tidy (smallY), tidy (smD) };

    l.panCx = tidy (right.centre());
    l.panCy = tidy (smallY);
    l.panBtn = tidy (btn);
    l.panAspect = ratio (s.panAspect);

    l.faderCapH = tidy (faderCapH);
    l.faderY = tidy (top2 + 0.5 * (row2 - label));
    // The ends are pulled in by half a cap and 6 units, so the cap stays within the column at both
    // ends of its travel.
    l.faderX0 = tidy (left.left + 0.5 * faderCapW + 6.0 * u);
    l.faderX1 = tidy (left.right - 0.5 * faderCapW - 6.0 * u);

    // The screen has no label, so it is centred on the full row height.
    const double screenCy = top2 + 0.5 * row2;
    l.screenX0 = tidy (right.left + 4.0 * u);
    l.screenX1 = tidy (right.right - 4.0 * u);
    l.screenY0 = tidy (screenCy - 0.5 * screenH);
    l.screenY1 = tidy (screenCy + 0.5 * screenH);

    // Keys spread over the column, but never further apart than 1.7 drawn key widths, so a wide
    // column keeps them as a group.
    const double keyStep = juce::jmin (left.width() / 4.0, keyW * s.keyScale * 1.7);
    // Four keys span three steps, so the first lies one and a half steps left of the centre.
    const double firstKey = left.centre() - 1.5 * keyStep;
    for (int i = 0; i < 4; ++i)
        l.keyX[(size_t) i] = tidy (firstKey + (double) i * keyStep);
    l.keyW = tidy (keyW);
    // This is the bottom edge of the keys, not their centre, hence the added half height.
    l.keyFloor = tidy (top3 + 0.5 * (row3 - label) + 0.5 * keyH);

    const double bigY = top3 + 0.5 * (row3 - label);
    for (int j = 0; j < 3; ++j)
        l.big[(size_t) j] = { tidy (right.at (j, 3)), tidy (bigY), tidy (bigD) };

    // A pointer must stand out from the knob face it is drawn on.
    const auto light = [] (const KnobLook& k) { return k.face.getPerceivedBrightness() < 0.5; };
    l.smLight = light (s.knobSm);
    l.lgLight = light (s.knobLg);
    l.syncLight = light (s.knobAmb);
    return l;
}

// Properties appear in the text in the order they are set here.
juce::String layoutToJson (const Layout& l)
{
    using juce::var;
    const auto object = [] { return var (new juce::DynamicObject()); };
    const auto disc = [&object] (const Disc& d)
    {
        auto o = object();
        o.getDynamicObject()->setProperty ("x", d.x);
        o.getDynamicObject()->setProperty ("y", d.y);
        o.getDynamicObject()->setProperty ("d", d.d);
        return o;
    };

    auto root = object();
    // The var holds a counted reference to the object, so this pointer stays valid as long as root
    // does.
    auto* r = root.getDynamicObject();
    r->setProperty ("frame", juce::Array<var> { l.frameW, l.frameH });
    r->setProperty ("top", l.top);
    r->setProperty ("bottom", l.bottom);
    r->setProperty ("neckCx", l.neckCx);
    r->setProperty ("baseWidth", l.baseWidth);

    auto guard = object();
    guard.getDynamicObject()->setProperty ("cx", l.guard.x);
    guard.getDynamicObject()->setProperty ("cy", l.guard.y);
    guard.getDynamicObject()->setProperty ("d", l.guard.d);
    r->setProperty ("guard", guard);
    // The exact comparison works because ratio turns 1.0f into exactly 1.0.
    if (l.guardScale != 1.0)
        r->setProperty ("guardScale", l.guardScale);

    auto blades = object();
    blades.getDynamicObject()->setProperty ("cx", l.guard.x);
    blades.getDynamicObject()->setProperty ("cy", l.guard.y);
    blades.getDynamicObject()->setProperty ("d", l.bladesD);
    r->setProperty ("blades", blades);
    r->setProperty ("hubRatio", l.hubRatio);

    juce::Array<var> small, big;
    for (const auto& d : l.small)
        small.add (disc (d));
    for (const auto& d : l.big)
        big.add (disc (d));
    r->setProperty ("small", small);
    r->setProperty ("smScale", l.smScale);
    r->setProperty ("big", big);
    r->setProperty ("lgScale", l.lgScale);

    auto keys = object();
    keys.getDynamicObject()->setProperty ("x", juce::Array<var> { l.keyX[0], l.keyX[1], l.keyX[2], l.keyX[3] });
    keys.getDynamicObject()->setProperty ("floor", l.keyFloor);
    keys.getDynamicObject()->setProperty ("w", l.keyW);
    r->setProperty ("keys", keys);
    if (l.keyScale != 1.0)
        r->setProperty ("keyScale", l.keyScale);
    r->setProperty ("keyAspect", l.keyAspect);

    auto pan = object();
    pan.getDynamicObject()->setProperty ("cx", l.panCx);
    pan.getDynamicObject()->setProperty ("cy", l.panCy);
    pan.getDynamicObject()->setProperty ("btn", l.panBtn);
    r->setProperty ("pan", pan);
    r->setProperty ("panAspect", l.panAspect);

    auto fader = object();
    fader.getDynamicObject()->setProperty ("x0", l.faderX0);
    fader.getDynamicObject()->setProperty ("x1", l.faderX1);
    fader.getDynamicObject()->setProperty ("y", l.faderY);
    r->setProperty ("fader", fader);
    r->setProperty ("faderCapH", l.faderCapH);

    auto screen = object();
    screen.getDynamicObject()->setProperty ("x0", l.screenX0);
    screen.getDynamicObject()->setProperty ("y0", l.screenY0);
    screen.getDynamicObject()->setProperty ("x1", l.screenX1);
    screen.getDynamicObject()->setProperty ("y1", l.screenY1);
    r->setProperty ("screen", screen);

    // Passing false leaves the alpha out, which gives six hex digits after the sign.
    r->setProperty ("hubColor", "#" + l.hubColour.toDisplayString (false).toLowerCase());
    r->setProperty ("smLight", l.smLight);
    r->setProperty ("lgLight", l.lgLight);
    r->setProperty ("syncLight", l.syncLight);

    return toJsonText (root);
}

} // namespace lookart

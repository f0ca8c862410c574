#include "DevicePreview.h"

#include "editor/looks/VarAccess.h"

namespace pellux::contactsheet
{
namespace
{
struct Knob
{
    juce::Point<float> centre;
    float diameter;
    const juce::Image* art;
};

// Where a look puts its parts, in the pixels of its base art.
struct Placement
{
    juce::Rectangle<float> base, neck;
    juce::Point<float> guardCentre;
    float guardWidth = 0, bladeSize = 0;
    std::vector<Knob> knobs;
    std::array<float, 4> keyCentres {};
    float keyWidth = 0, keyFloor = 0;
    juce::Point<float> panCentre;
    float capWidth = 0, capHeight = 0;
    juce::Rectangle<float> faderTrack;
    float faderCapHeight = 0;
    juce::Rectangle<float> screen;
};

float number (const juce::var& object, const char* key, double fallback = 0)
{
    return (float) numberOr (object, key, fallback);
}

juce::Point<float> centreOf (const juce::var& object, const char* x = "x", const char* y = "y")
{
    return { number (object, x), number (object, y) };
}

juce::Rectangle<float> rectOf (const juce::var& object, float sx = 1, float sy = 1)
{
    return juce::Rectangle<float>::leftTopRightBottom (number (object, "x0") * sx, number (object, "y0") * sy,
                                                       number (object, "x1") * sx, number (object, "y1") * sy);
}

Placement placeFromLayout (const LookRecord& look)
{
    const auto& L = look.layout;
    Placement p;
    p.base = { (float) numberAt (L["frame"], 0), (float) numberAt (L["frame"], 1) };
    p.neck = p.base;
    p.guardCentre = centreOf (L["guard"], "cx", "cy");
    p.guardWidth = number (L["guard"], "d") * number (L, "guardScale", 1);
    p.bladeSize = number (L["blades"], "d") * number (L, "bladeScale", 1);

    for (int i = 0; i < 4; ++i)
    {
        const auto& e = elementAt (L["small"], i);
        p.knobs.push_back ({ centreOf (e), number (e, "d") * number (L, "smScale", 1), &look.knobSm });
    }

    for (int j = 0; j < 3; ++j)
    {
        const auto& e = elementAt (L["big"], j);
        p.knobs.push_back ({ centreOf (e), number (e, "d") * number (L, "lgScale", 1), j < 2 ? &look.knobLg : &look.knobAmb });
    }

    const auto& keys = L["keys"];
    for (int i = 0; i < 4; ++i)
        p.keyCentres[(size_t) i] = (float) numberAt (keys["x"], i);
    p.keyWidth = number (keys, "w") * number (L, "keyScale", 1);
    p.keyFloor = number (keys, "floor");

    p.panCentre = centreOf (L["pan"], "cx", "cy");
    p.capWidth = number (L["pan"], "btn");
    p.capHeight = p.capWidth * number (L, "panAspect", 1);

    const auto& fader = L["fader"];
    const auto y = number (fader, "y");
    p.faderTrack = juce::Rectangle<float>::leftTopRightBottom (number (fader, "x0"), y - 11, number (fader, "x1"), y + 11);
    p.faderCapHeight = number (L, "faderCapH", 50);
    p.screen = rectOf (L["screen"]);
    return p;
}

// The classic look is placed from the plate text, whose values are fractions of the plate; the face
// draws it 560 units wide, so face-unit constants are turned into plate pixels by 1 / scale.
Placement placeFromPlate (const LookStore& store)
{
    const auto& P = store.plateLayout;
    const auto w = (float) numberAt (P["plate"], 0), h = (float) numberAt (P["plate"], 1);
    const auto perUnit = w / 560.0f;
    const auto& rows = P["rows"];
    const auto& rects = P["rects"];
    Placement p;
    p.base = { w, h };
    p.neck = { 0, -number (P["neck"], "cutPx"), w, (float) store.plateNeck.getHeight() };

    const auto& firstKnob = elementAt (elementAt (rows, 0), 0);
    p.guardWidth = w;
    p.guardCentre = { number (P["neck"], "pivotX", 0.5) * w,
                      number (firstKnob, "y") * h - number (firstKnob, "d") * w * 1.35f / 2 - 284 * perUnit };
    p.bladeSize = 459.2f * perUnit;

    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < (row == 0 ? 4 : 3); ++i)
        {
            const auto& e = elementAt (elementAt (rows, row), i);
            const auto* art = row == 0 ? &store.classicKnobSm : (i < 2 ? &store.classicKnobLg : &store.classicKnobAmb);
            p.knobs.push_back ({ { number (e, "x") * w, number (e, "y") * h }, number (e, "d") * w * (row == 0 ? 1.35f : 0.92f), art });
        }

    for (int i = 0; i < 4; ++i)
        p.keyCentres[(size_t) i] = (float) numberAt (P["keyBays"]["x"], i) * w;
    p.keyWidth = number (P["keyBays"], "step") * w * 0.8f;
    p.keyFloor = number (rects["buttonWell"], "y1") * h - 3 * perUnit;

    const auto grid = rectOf (rects["panGrid"], w, h);
    p.panCentre = grid.getCentre();
    p.capWidth = number (P, "panPx", 30) * perUnit;
    p.capHeight = 1.13f * p.capWidth;

    p.faderTrack = rectOf (rects["fader"], w, h);
    p.faderCapHeight = 1.75f * p.faderTrack.getHeight();
    p.screen = rectOf (rects.hasProperty ("screenDisplay") ? rects["screenDisplay"] : rects["screen"], w, h);
    return p;
}

void drawStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target)
{
    if (image.isValid())
        g.drawImage (image, target, juce::RectanglePlacement::stretchToFit);
}

// Art drawn at a given width, as tall as its own aspect makes it, standing on bottom.
juce::Rectangle<float> standing (const juce::Image& art, float centreX, float bottom, float width)
{
    const auto height = art.isValid() ? width * (float) art.getHeight() / (float) juce::jmax (1, art.getWidth()) : width;
    return { centreX - width / 2, bottom - height, width, height };
}

void drawControls (juce::Graphics& g, const LookRecord& look, const Placement& p)
{
    for (const auto& knob : p.knobs)
        drawStretched (g, *knob.art, juce::Rectangle<float> (knob.diameter, knob.diameter).withCentre (knob.centre));

    for (size_t i = 0; i < p.keyCentres.size(); ++i)
    {
        const auto& art = i == 0 ? look.keyDn : look.keyUp;
        drawStretched (g, art, standing (art, p.keyCentres[i], p.keyFloor, p.keyWidth));
    }

    const auto gap = 0.12f * p.capWidth;
    for (int i = 0; i < 4; ++i)
    {
        const auto& art = i == 0 ? look.panL[0] : look.panU[(size_t) i];
        const auto left = p.panCentre.x + (i % 2 == 0 ? -gap / 2 - p.capWidth : gap / 2);
        const auto bottom = p.panCentre.y + (i < 2 ? -gap / 2 : gap / 2 + p.capHeight);
        drawStretched (g, art, standing (art, left + p.capWidth / 2, bottom, p.capWidth));
    }

    const auto& cap = look.fader;
    const auto capWidth = cap.isValid() ? p.faderCapHeight * (float) cap.getWidth() / (float) juce::jmax (1, cap.getHeight()) : 0;
    drawStretched (g, cap, juce::Rectangle<float> (capWidth, p.faderCapHeight).withCentre (p.faderTrack.getCentre()));

    g.setColour (juce::Colour (0xff9fd36b).withAlpha (0.35f));
    g.fillRect (p.screen);
    g.setColour (juce::Colour (0xff9fd36b));
    g.drawRect (p.screen, 2.0f);
}
} // namespace

void drawDevicePreview (juce::Graphics& g, LookStore& store, int lookIndex, juce::Rectangle<float> area)
{
    const auto& look = store.loadLook (lookIndex);
    const auto p = lookIndex == 0 ? placeFromPlate (store) : placeFromLayout (look);

    const auto guardHeight = lookIndex == 0 || ! look.guard.isValid()
                                 ? p.guardWidth
                                 : p.guardWidth * (float) look.guard.getHeight() / (float) juce::jmax (1, look.guard.getWidth());
    const auto guard = juce::Rectangle<float> (p.guardWidth, guardHeight).withCentre (p.guardCentre);
    const auto extent = p.base.getUnion (p.neck).getUnion (guard);

    if (extent.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::RectanglePlacement (juce::RectanglePlacement::centred).getTransformToFit (extent, area));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    drawStretched (g, look.neck, p.neck);
    if (lookIndex == 0)
    {
        const auto column = store.neckPart;
        const auto housing = numberOr (store.neckLayout["part"], "housing_w", 0);
        const auto hub = 123.984f / 560.0f * p.guardWidth; // the classic hub, in plate pixels
        const auto k = housing > 0 ? 0.95f * hub / (float) housing : 0.0f;
        const auto top = p.guardCentre.y - number (store.neckLayout["part"], "housing_cy") * k;
        drawStretched (g, column, { p.guardCentre.x - column.getWidth() * k / 2, top, column.getWidth() * k, column.getHeight() * k });
    }

    drawStretched (g, look.blades, juce::Rectangle<float> (p.bladeSize, p.bladeSize).withCentre (p.guardCentre));
    drawStretched (g, look.base, p.base);
    drawStretched (g, look.guard, guard);
    drawControls (g, look, p);
}
} // namespace pellux::contactsheet

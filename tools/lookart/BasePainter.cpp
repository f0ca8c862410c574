/*
 * Paints the device base as one transparent image, from the body's material up to the recesses
 * under the controls. The style gives colours and forms, the plan gives positions in pixels, and
 * u, the pixels per unit, scales margins and line widths so the proportions hold at any
 * resolution. paintBase sets the order: body, plinth band, plate, ornament, wells and bays, then
 * the body's edge. The helpers share no state but the Graphics they draw into, so that order alone
 * decides what covers what.
 */
#include "BasePainter.h"
#include "Ornament.h"
#include "Outline.h"
#include "Relief.h"
#include "Surface.h"

namespace lookart
{
namespace
{
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

constexpr float pi = juce::MathConstants<float>::pi;

// An inset of 4 units gives 7.5 units, about 17.9 pixels at 2.38 pixels per unit. plateOutline and
// paintBase share this height so the plate ends just above the band.
float plinthHeight (const LookStyle& s, const PanelPlan& p) { return 0.75f * (s.panelInset + 6.0f) * p.pxPerUnit; }

juce::Point<float> onDial (Spot c, float radius, float turn)
{
    // Angles run clockwise from straight up: turn 0 is -135 degrees, 0.5 is the top and 1 is +135,
    // leaving a quarter circle open at the bottom. The cosine is subtracted because y grows
    // downward.
    const float a = (turn * 270.0f - 135.0f) * pi / 180.0f;
    return { c.x + radius * std::sin (a), c.y - radius * std::cos (a) };
}

void dialScale (Graphics& g, Spot c, int ticks, float u, Colour ink)
{
    const float r0 = 0.5f * c.d + 3.0f * u, r1 = r0 + 4.0f * u;
    for (int i = 0; i < ticks; ++i)
    {
        // Both ends are included, so ticks must be at least 2: 11 ticks stand 27 degrees apart and
        // 13 stand 22.5.
        const float t = (float) i / (float) (ticks - 1);
        const bool major = i == 0 || i == ticks - 1 || (ticks % 2 == 1 && i == ticks / 2);
        g.setColour (ink.withMultipliedAlpha (major ? 0.95f : 0.6f));
        g.drawLine ({ onDial (c, r0, t), onDial (c, major ? r1 + 1.5f * u : r1, t) }, (major ? 1.3f : 0.9f) * u);
    }
}

void knobWell (Graphics& g, const LookStyle& s, Spot c, int ticks, const juce::String& name, float u)
{
    Path well;
    // The well ends 1.8 units outside the knob and the ticks begin at 3, so they stay clear of its
    // edge.
    const float r = 0.5f * c.d + 1.8f * u;
    well.addEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
    recess (g, well, s.recess, u);
    dialScale (g, c, ticks, u, s.ink);
    print (g, name, { c.x - 40.0f * u, c.y + 0.5f * c.d + 6.5f * u, 80.0f * u, 10.0f * u }, 7.6f * u, s.ink, s.serifLabels);
}

void panBlock (Graphics& g, const LookStyle& s, const PanelPlan& p, float u)
{
    const float w = 2 * p.capWidth + p.capGap + 10.0f * u, h = 2 * p.capHeight + p.capGap + 10.0f * u;
    const auto box = Rectangle<float> (w, h).withCentre (p.panCentre);
    Path bay;
    bay.addRoundedRectangle (box, 5.0f * u);
    recess (g, bay, s.recess, u);
    g.setColour (s.trim.withAlpha (0.7f));
    g.drawRoundedRectangle (box.expanded (2.0f * u), 6.0f * u, 1.1f * u);
    print (g, "PAN", { box.getX(), box.getBottom() + 3.5f * u, box.getWidth(), 10.0f * u }, 7.6f * u, s.ink, s.serifLabels);
}

void faderSlot (Graphics& g, const LookStyle& s, const PanelPlan& p, float u)
{
    const float slotH = juce::jmax (6.0f * u, 0.2f * p.faderCapHeight);
    // The ends lie half a cap plus 4 units beyond the travel, so the cap still sits over the slot
    // at faderX0 and faderX1.
    const auto slot = Rectangle<float>::leftTopRightBottom (p.faderX0 - 0.5f * p.faderCapWidth - 4.0f * u, p.faderY - 0.5f * slotH,
                                                             p.faderX1 + 0.5f * p.faderCapWidth + 4.0f * u, p.faderY + 0.5f * slotH);
    Path groove;
    groove.addRoundedRectangle (slot, 0.5f * slotH);
    recess (g, groove, s.recess.darker (0.3f), u);

    const float tickTop = p.faderY + 0.5f * p.faderCapHeight + 2.0f * u;
    for (int i = 0; i <= 10; ++i)
    {
        const float x = p.faderX0 + (p.faderX1 - p.faderX0) * (float) i / 10.0f;
        const bool major = i % 5 == 0;
        g.setColour (s.ink.withMultipliedAlpha (major ? 0.9f : 0.55f));
        g.drawLine (x, tickTop, x, tickTop + (major ? 4.5f : 3.0f) * u, (major ? 1.2f : 0.9f) * u);
    }
    // Under the ticks when the keys leave room, else above the slot.
    const bool roomBelow = p.keyFloor - p.keyHeight - 5.0f * u - (tickTop + 5.0f * u) > 11.0f * u;
    // The room test uses the same top edge as keyBay. The classic plan leaves about 5 pixels where
    // 26 are needed, so its label goes above, 2 units clear of the cap.
    const float labelY = roomBelow ? tickTop + 5.0f * u : p.faderY - 0.5f * p.faderCapHeight - 12.0f * u;
    print (g, "DEPTH", { p.faderX0 - 0.5f * p.faderCapWidth, labelY, 60.0f * u, 10.0f * u }, 7.6f * u, s.ink, s.serifLabels,
           juce::Justification::centredLeft);
}

void screenWindow (Graphics& g, const LookStyle& s, const PanelPlan& p, float u)
{
    const auto frame = p.screen.expanded (5.0f * u);
    Path rim;
    rim.addRoundedRectangle (frame, 5.0f * u);
    softShadow (g, rim, 3.0f * u, { 0.0f, 1.5f * u }, 0.45f);
    juce::ColourGradient metal (s.trim.brighter (0.5f), 0, frame.getY(), s.trim.darker (0.6f), 0, frame.getBottom(), false);
    g.setGradientFill (metal);
    g.fillPath (rim);
    Path glass;
    // The glass reaches 1.5 units past the screen, leaving 3.5 of the 5-unit frame visible as
    // metal.
    glass.addRoundedRectangle (p.screen.expanded (1.5f * u), 2.5f * u);
    g.setColour (juce::Colour (0xff030a09));
    g.fillPath (glass);
    innerShadow (g, glass, 4.0f * u, 2.0f * u, 0.9f);
}

void keyBay (Graphics& g, const LookStyle& s, const PanelPlan& p, float u)
{
    const auto bay = Rectangle<float>::leftTopRightBottom (p.keyX[0] - 0.5f * p.keyWidth - 6.0f * u, p.keyFloor - p.keyHeight - 5.0f * u,
                                                            p.keyX[3] + 0.5f * p.keyWidth + 6.0f * u, p.keyFloor + 2.5f * u);
    Path well;
    well.addRoundedRectangle (bay, 4.0f * u);
    recess (g, well, s.recess, u);
    // The floor the keys stand on: a ledge in the bay.
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRect (bay.getX() + 3.0f * u, p.keyFloor - 0.5f * u, bay.getWidth() - 6.0f * u, 2.0f * u);

    const char* names[] = { "DRIFT", "SPIN", "CHOP", "SWIRL" };
    for (int i = 0; i < 4; ++i)
        print (g, names[i], { p.keyX[(size_t) i] - 30.0f * u, p.keyFloor + 5.5f * u, 60.0f * u, 10.0f * u }, 7.2f * u, s.ink, s.serifLabels);
}

void plinthBand (Graphics& g, const LookStyle& s, const Path& body, Rectangle<float> band, float u)
{
    Graphics::ScopedSaveState saved (g);
    // The clip gives the straight band the body's own lower corners, and lets the fill below
    // overrun by 4 units so no gap is left at the bottom edge.
    g.reduceClipRegion (body);
    juce::ColourGradient metal (s.trim.brighter (0.35f), 0, band.getY(), s.trim.darker (0.7f), 0, band.getBottom(), false);
    metal.addColour (0.25, s.trim.brighter (0.6f));
    metal.addColour (0.55, s.trim);
    g.setGradientFill (metal);
    g.fillRect (band.withBottom (band.getBottom() + 4.0f * u));
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // This dark line ends 0.4 units into the band, exactly where the white one starts, so the two
    // read as one raised edge.
    g.fillRect (band.getX(), band.getY() - 0.8f * u, band.getWidth(), 1.2f * u);
    g.setColour (juce::Colours::white.withAlpha (0.3f));
    g.fillRect (band.getX(), band.getY() + 0.4f * u, band.getWidth(), 0.8f * u);
}
} // namespace

juce::Path plateOutline (const LookStyle& s, const PanelPlan& p)
{
    const float u = p.pxPerUnit;
    auto box = p.body.reduced ((s.panelInset + s.cheek) * u, 0.0f);
    box.setTop (p.body.getY() + s.panelInset * u);
    box.setBottom (p.body.getBottom() - plinthHeight (s, p) - 2.5f * u);
    // A stepped body still gets a rounded plate. The corner shrinks with the inset but not below 4
    // units: corner 16 with inset 4 gives 13.6.
    return bodyOutline (s.outline == Outline::stepped ? Outline::rounded : s.outline, box, s.taper,
                        juce::jmax (4.0f * u, (s.corner - s.panelInset * 0.6f) * u));
}

juce::Image paintBase (const LookStyle& s, const PanelPlan& p)
{
    const float u = p.pxPerUnit;
    juce::Image img (juce::Image::ARGB, p.width, p.height, true);
    Graphics g (img);
    g.setImageResamplingQuality (Graphics::highResamplingQuality);

    const Path body = bodyOutline (s.outline, p.body, s.taper, s.corner * u);
    softShadow (g, body, 8.0f * u, { 0.0f, 3.0f * u }, 0.55f);
    paintSurface (g, body, s.body, u, s.seed);

    const auto plinth = p.body.withTop (p.body.getBottom() - plinthHeight (s, p));
    plinthBand (g, s, body, plinth, u);

    const Path plate = plateOutline (s, p);
    softShadow (g, plate, 3.0f * u, { 0.0f, -1.0f * u }, 0.35f);
    paintSurface (g, plate, s.panel, u, s.seed + 7);
    innerShadow (g, plate, 4.0f * u, 1.5f * u, 0.45f);
    rimLight (g, plate, 2.2f * u, 0.6f * s.rimLight, s.panel.light.brighter (1.0f));
    metalStroke (g, plate, 1.6f * u, s.trim);

    // Ornament goes on before the wells, so whatever it puts under a control is covered by that
    // control's well.
    paintOrnament (g, s, p, body, plate, plinth);

    const char* smallNames[] = { "SAT", "SMOOTH", "SWING", "PAN DEPTH" };
    for (size_t i = 0; i < 4; ++i)
        knobWell (g, s, p.small[i], 11, smallNames[i], u);
    const char* bigNames[] = { "RATE", "WAVE", "SYNC" };
    for (size_t j = 0; j < 3; ++j)
        knobWell (g, s, p.big[j], j == 2 ? 13 : 11, bigNames[j], u);

    panBlock (g, s, p, u);
    faderSlot (g, s, p, u);
    screenWindow (g, s, p, u);
    keyBay (g, s, p, u);

    // The body's edge comes last, over plate, plinth and ornament, so nothing drawn inside covers
    // the outline.
    bevel (g, body, 3.0f * u, 1.0f);
    rimLight (g, body, 1.6f * u, s.rimLight, s.trim);
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.strokePath (body, juce::PathStrokeType (1.2f * u));
    return img;
}

} // namespace lookart

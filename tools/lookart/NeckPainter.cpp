/*
 * Draws what stands behind the blades: an optional arch, the column in one of its forms, the motor
 * housing and a collar at the base. paintNeck turns the layout into pixel bounds on a transparent
 * image of frame size and calls paintColumn, which can also be used alone on another canvas.
 * Everything is layered from back to front, so the order of the calls decides what hides what. The
 * scale u is pixels per style unit; sizes taken as a share of the housing or the column are
 * already in pixels and must not be multiplied by it.
 */
#include "NeckPainter.h"
#include "Relief.h"
#include "Surface.h"

namespace lookart
{
namespace
{
using juce::Graphics;
using juce::Rectangle;

// Lit from the left like every other round part: a horizontal sweep over the given bounds.
void cylinder (Graphics& g, Rectangle<float> r, const Surface& s)
{
    // Both end points share one y, so the colour changes only across the width. The brightest stop
    // sits 30% in from the left: for bounds from 100 to 200 the highlight falls at x = 130.
    juce::ColourGradient round (s.dark.darker (0.4f), r.getX(), 0, s.dark.darker (0.5f), r.getRight(), 0, false);
    round.addColour (0.3, s.light.brighter (0.2f));
    round.addColour (0.45, s.light);
    round.addColour (0.75, s.dark);
    g.setGradientFill (round);
    g.fillRect (r);
}

// The shadow goes down first so that the fill covers its inner part. The sweep fills the shape's
// whole bounding box and the clip trims it; the saved state ends before rimLight, so that clip no
// longer cuts the edge.
void shapedCylinder (Graphics& g, const juce::Path& shape, const LookStyle& s, float u)
{
    softShadow (g, shape, 6.0f * u, { 0.0f, 0.0f }, 0.5f);
    {
        Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (shape);
        cylinder (g, shape.getBounds(), s.neck);
    }
    rimLight (g, shape, 1.4f * u, s.rimLight, s.trim);
}

// y is the middle of the band, which reaches 3 * u above and below it.
void ring (Graphics& g, const LookStyle& s, float cx, float y, float width, float u)
{
    const auto band = Rectangle<float> (width, 6.0f * u).withCentre ({ cx, y });
    juce::ColourGradient metal (s.trim.darker (0.5f), band.getX(), 0, s.trim.darker (0.6f), band.getRight(), 0, false);
    metal.addColour (0.35, s.trim.brighter (0.6f));
    g.setGradientFill (metal);
    g.fillRoundedRectangle (band, 2.0f * u);
}

juce::Path box (Rectangle<float> r)
{
    juce::Path p;
    p.addRectangle (r);
    return p;
}

// Narrow under the housing, broad where it stands in the base.
juce::Path taper (Rectangle<float> r, float topShare, float footShare)
{
    // The shares are of the full width and are halved into offsets from the centre. With r 40 wide
    // and shares of 0.6 and 1.3, the top spans 24 and the foot 52, so the foot goes past r on both
    // sides. The control points lie straight below the top corners, which makes the sides start
    // vertical and flare towards the foot.
    const float cx = r.getCentreX(), top = 0.5f * topShare * r.getWidth(), foot = 0.5f * footShare * r.getWidth();
    juce::Path p;
    p.startNewSubPath (cx - top, r.getY());
    p.lineTo (cx + top, r.getY());
    p.quadraticTo (cx + top, r.getY() + 0.6f * r.getHeight(), cx + foot, r.getBottom());
    p.lineTo (cx - foot, r.getBottom());
    p.quadraticTo (cx - top, r.getY() + 0.6f * r.getHeight(), cx - top, r.getY());
    p.closeSubPath();
    return p;
}

// A fork whose arms carry the housing at its sides, over a shorter column.
void yoke (Graphics& g, const LookStyle& s, Rectangle<float> stem, float housingCy, float housingR, float u)
{
    // low only steers the curve. A cubic with both controls at that height dips three quarters of
    // the way to it, 0.75 * 1.45 = 1.09 housing radii below the centre, so the arms pass just
    // under the housing and meet the column's top.
    const float cx = stem.getCentreX(), reach = 1.12f * housingR, low = housingCy + 1.45f * housingR;
    juce::Path arc;
    arc.startNewSubPath (cx - reach, housingCy);
    arc.cubicTo (cx - reach, low, cx + reach, low, cx + reach, housingCy);
    juce::Path arms;
    juce::PathStrokeType (0.42f * stem.getWidth(), juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (arms, arc);
    // The column is painted before the arms so that they overlap its top end.
    shapedCylinder (g, box (stem.withTop (housingCy + housingR).reduced (0.1f * stem.getWidth(), 0.0f)), s, u);
    softShadow (g, arms, 6.0f * u, { 0.0f, 2.0f * u }, 0.5f);
    juce::ColourGradient metal (s.neck.light.brighter (0.3f), cx, housingCy - housingR, s.neck.dark.darker (0.4f), cx, low, false);
    metal.addColour (0.5, s.neck.light);
    g.setGradientFill (metal);
    g.fillPath (arms);
    bevel (g, arms, 1.5f * u, 0.8f);
}

// The factor 1.12 must match reach in yoke, or the bosses leave the ends of the arms. They are
// painted after the housing and so lie over its rim.
void pivots (Graphics& g, const LookStyle& s, float cx, float housingCy, float housingR, float u)
{
    for (const float side : { -1.0f, 1.0f })
    {
        const float r = 7.0f * u, x = cx + side * 1.12f * housingR;
        juce::ColourGradient boss (s.trim.brighter (0.7f), x - 0.4f * r, housingCy - 0.5f * r, s.trim.darker (0.6f), x + r, housingCy + r, true);
        g.setGradientFill (boss);
        g.fillEllipse (x - r, housingCy - r, 2 * r, 2 * r);
    }
}

// Grooves cut down a column, each with a lit lip on its right.
void flutes (Graphics& g, Rectangle<float> stem, float u)
{
    // Counting from 1 gives four grooves, at 20, 40, 60 and 80% of the width, and leaves the outer
    // edges uncut.
    constexpr int count = 5;
    for (int i = 1; i < count; ++i)
    {
        const float x = stem.getX() + stem.getWidth() * (float) i / (float) count;
        g.setColour (juce::Colours::black.withAlpha (0.4f));
        // The groove ends at x + 0.4 * u, exactly where the lip begins, so the two touch without
        // overlapping.
        g.fillRect (x - 1.2f * u, stem.getY(), 1.6f * u, stem.getHeight());
        g.setColour (juce::Colours::white.withAlpha (0.22f));
        g.fillRect (x + 0.4f * u, stem.getY(), 0.8f * u, stem.getHeight());
    }
}
} // namespace

void paintColumn (Graphics& g, const LookStyle& s, Rectangle<float> column, float housingCy, float housingR, float u)
{
    const float cx = column.getCentreX(), w = column.getWidth();
    // The stem starts at the housing's centre, so the dome painted later hides its top and no gap
    // can show. Rings are placed by shares of run, the stretch below the housing, and so keep
    // their proportions when the column's length changes.
    const auto stem = column.withTop (housingCy);
    const float below = housingCy + housingR, run = column.getBottom() - below;

    switch (s.neckForm)
    {
        case NeckForm::jointed:
            shapedCylinder (g, box (stem), s, u);
            // Rings at 22, 44 and 66% of the run, wider than the stem so that they stand out at
            // its sides.
            for (int i = 1; i <= 3; ++i)
                ring (g, s, cx, below + (float) i * 0.22f * run, 1.18f * w, u);
            break;
        case NeckForm::rod:
            // A bare rod reads weak under a big guard: a collar under the housing gives it a root.
            shapedCylinder (g, box (stem.reduced (0.2f * w, 0.0f)), s, u);
            ring (g, s, cx, below + 0.03f * run, 1.0f * w, u);
            ring (g, s, cx, below + 0.12f * run, 0.8f * w, u);
            break;
        case NeckForm::fluted:
            shapedCylinder (g, box (stem), s, u);
            flutes (g, stem.withTop (below), u);
            ring (g, s, cx, below + 0.04f * run, 1.3f * w, u);
            ring (g, s, cx, below + 0.5f * run, 1.2f * w, u);
            break;
        case NeckForm::tapered:
            shapedCylinder (g, taper (stem, 0.6f, 1.3f), s, u);
            ring (g, s, cx, below + 0.55f * run, 1.05f * w, u);
            break;
        case NeckForm::yoke:
            yoke (g, s, stem, housingCy, housingR, u);
            break;
    }

    // The motor housing: a dome with cooling slots around its rim.
    juce::Path housing;
    housing.addEllipse (cx - housingR, housingCy - housingR, 2 * housingR, 2 * housingR);
    softShadow (g, housing, 8.0f * u, { 0.0f, 3.0f * u }, 0.6f);
    juce::ColourGradient dome (s.neck.light.brighter (0.3f), cx - 0.35f * housingR, housingCy - 0.45f * housingR, s.neck.dark.darker (0.5f), cx + 0.6f * housingR, housingCy + housingR, true);
    dome.addColour (0.5, s.neck.light.interpolatedWith (s.neck.dark, 0.4f));
    g.setGradientFill (dome);
    g.fillPath (housing);
    for (int i = 0; i < 24; ++i)
    {
        // One slot every 15 degrees. With the sine for x and the negative cosine for y, the first
        // points straight up and the rest follow clockwise.
        const float a = juce::MathConstants<float>::twoPi * (float) i / 24.0f;
        const juce::Point<float> dir { std::sin (a), -std::cos (a) };
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.drawLine ({ juce::Point<float> (cx, housingCy) + dir * (0.72f * housingR), juce::Point<float> (cx, housingCy) + dir * (0.9f * housingR) }, 2.2f * u);
    }
    g.setColour (s.trim);
    g.drawEllipse (cx - housingR, housingCy - housingR, 2 * housingR, 2 * housingR, 2.0f * u);
    if (s.neckForm == NeckForm::yoke)
        pivots (g, s, cx, housingCy, housingR, u);
}

namespace
{
// A tall pointed arch of the body's wood, lined with cloth, framing the rotor from behind.
void archBackplate (Graphics& g, const LookStyle& s, const Layout& l, float u)
{
    const float cx = (float) l.guard.x, cy = (float) l.guard.y;
    // Slightly wider than the guard: at a scaled diameter of 300 the arch reaches 168 from the
    // centre, against a radius of 150.
    const float half = 0.56f * (float) (l.guard.d * l.guardScale);
    // The point stands 14 units above the guard, but never closer than 2 pixels to the image's top
    // edge.
    const float apex = juce::jmax (2.0f, cy - 0.5f * (float) (l.guard.d * l.guardScale) - 14.0f * u);
    const float foot = (float) l.top + 40.0f * u;
    // Builds the arch moved in by inset. The point drops 1.4 times as far as the sides move, while
    // the foot stays put, so the outer and inner arches share one bottom line.
    const auto arch = [&] (float inset)
    {
        juce::Path p;
        const float x0 = cx - half + inset, x1 = cx + half - inset, top = apex + inset * 1.4f;
        p.startNewSubPath (x0, foot);
        p.lineTo (x0, cy);
        p.cubicTo (x0, cy - 0.55f * (cy - top), cx - 0.25f * (half - inset), top + 0.12f * (cy - top), cx, top);
        p.cubicTo (cx + 0.25f * (half - inset), top + 0.12f * (cy - top), x1, cy - 0.55f * (cy - top), x1, cy);
        p.lineTo (x1, foot);
        p.closeSubPath();
        return p;
    };
    const auto outer = arch (0.0f), inner = arch (16.0f * u);
    softShadow (g, outer, 10.0f * u, { 0.0f, 4.0f * u }, 0.6f);
    paintSurface (g, outer, s.body, u, s.seed + 31);
    bevel (g, outer, 3.0f * u, 1.0f);
    juce::ColourGradient cloth (s.accent.darker (0.9f), cx, apex, s.accent.darker (1.6f), cx, foot, false);
    g.setGradientFill (cloth);
    g.fillPath (inner);
    innerShadow (g, inner, 8.0f * u, 3.0f * u, 0.8f);
    // Tracery: mullions rising into the point.
    {
        Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (inner);
        for (int i = 1; i < 4; ++i)
        {
            // Three bars split the inner opening, which is 16 units narrower on each side, into
            // four equal parts. They start at the outer point's height and rely on the clip to end
            // at the inner curve.
            const float x = cx - half + 16.0f * u + (float) i * (2.0f * half - 32.0f * u) / 4.0f;
            g.setColour (s.body.dark.withAlpha (0.85f));
            g.fillRect (x - 3.0f * u, apex, 6.0f * u, foot - apex);
            g.setColour (s.accent.withAlpha (0.4f));
            g.fillRect (x - 3.0f * u, apex, 1.0f * u, foot - apex);
        }
    }
    g.setColour (s.accent.withAlpha (0.7f));
    g.strokePath (inner, juce::PathStrokeType (1.4f * u));
}
} // namespace

juce::Image paintNeck (const LookStyle& s, const Layout& l)
{
    juce::Image img (juce::Image::ARGB, juce::roundToInt (l.frameW), juce::roundToInt (l.frameH), true);
    Graphics g (img);
    const float u = s.pxPerUnit;
    // The arch comes first because the column and the housing stand in front of it.
    if (s.archBackplate)
        archBackplate (g, s, l, u);
    const float width = s.neckW * u;
    const auto column = juce::Rectangle<float>::leftTopRightBottom ((float) l.guard.x - 0.5f * width, (float) l.guard.y,
                                                                     (float) l.guard.x + 0.5f * width, (float) l.top + 30.0f * u);
    // The housing takes its radius from the unscaled guard diameter, so guardScale changes the
    // arch but not the housing.
    paintColumn (g, s, column, (float) l.guard.y, 0.2f * (float) l.guard.d, u);

    // A collar where the column enters the base.
    const auto collar = juce::Rectangle<float> (width * 1.6f, 16.0f * u).withCentre ({ (float) l.guard.x, (float) l.top - 4.0f * u });
    // The collar spans from 12 units above the base's top to 4 below it, and is painted last to
    // cover the joint.
    juce::Path band;
    band.addRoundedRectangle (collar, 4.0f * u);
    softShadow (g, band, 4.0f * u, { 0.0f, 2.0f * u }, 0.5f);
    juce::ColourGradient metal (s.trim.darker (0.5f), collar.getX(), 0, s.trim.darker (0.6f), collar.getRight(), 0, false);
    metal.addColour (0.3, s.trim.brighter (0.7f));
    metal.addColour (0.6, s.trim);
    g.setGradientFill (metal);
    g.fillPath (band);
    return img;
}

} // namespace lookart

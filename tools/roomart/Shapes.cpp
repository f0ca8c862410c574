/*
 * Draws the simple solids, shadows and leaves that props are made of, straight onto the canvas.
 * The cylinder, box and contact shadow take metres in room space and project them through the
 * canvas geometry, while foliage and fronds work in picture pixels. Nothing is depth tested: what
 * is painted later covers what came before, within a shape as well as between calls.
 */
#include "Shapes.h"

namespace pellux::roomart
{
namespace
{
    // Bounds of a level circle in the picture: width from the scale at its centre, height from its
    // near and far points, so z - r must stay above 0. With y -0.6, z 0.8 and r 0.05 it is 87.5
    // wide and about 66 high. Above the eye the difference turns negative and the height is held
    // at 1 pixel.
    juce::Rectangle<float> ellipseAt (const RoomGeometry& geo, float x, float y, float z, float r)
    {
        const auto front = geo.project ({ x, y, z - r }), back = geo.project ({ x, y, z + r });
        const float w = geo.pixelsPerMetre (z) * r;
        return { front.x - w, back.y, w * 2, juce::jmax (1.0f, front.y - back.y) };
    }
}

void cylinder (Canvas& c, float x, float y, float z, float radius, float height, juce::Colour colour, float topScale, bool open)
{
    const auto& geo = c.geo;
    const auto bottom = ellipseAt (geo, x, y, z, radius), top = ellipseAt (geo, x, y + height, z, radius * topScale);
    juce::Path body;
    body.startNewSubPath (top.getX(), top.getCentreY());
    body.lineTo (bottom.getX(), bottom.getCentreY());
    // Angles count clockwise from the top, so this runs from the left end through the lowest point
    // to the right end, a hair short of a half turn.
    body.addCentredArc (bottom.getCentreX(), bottom.getCentreY(), bottom.getWidth() / 2, bottom.getHeight() / 2, 0,
                        -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi + 0.0001f - juce::MathConstants<float>::twoPi);
    body.lineTo (top.getRight(), top.getCentreY());
    body.closeSubPath();
    juce::ColourGradient shade (colour.darker (0.55f), bottom.getX(), 0, colour.darker (0.7f), bottom.getRight(), 0, false);
    shade.addColour (0.32, colour.brighter (0.25f));
    shade.addColour (0.55, colour);
    c.g.setGradientFill (shade);
    c.g.fillPath (body);
    c.g.setColour (open ? colour.darker (0.9f) : colour.brighter (0.15f));
    c.g.fillEllipse (top);
    c.g.setColour (colour.brighter (0.5f).withAlpha (0.6f));
    c.g.drawEllipse (top, 1.2f);
}

// Expects x0 < x1, y0 < y1 and z0 nearer than z1. A box left of centre shows its right side, one
// right of centre its left, and one across the centre line neither. The front face is filled last,
// over the others.
void box (Canvas& c, float x0, float y0, float z0, float x1, float y1, float z1, juce::Colour colour)
{
    const auto& geo = c.geo;
    // side face toward the centre line
    if (x1 < 0)
        c.g.setColour (colour.darker (0.35f)), c.g.fillPath (geo.quad ({ x1, y0, z0 }, { x1, y0, z1 }, { x1, y1, z1 }, { x1, y1, z0 }));
    else if (x0 > 0)
        c.g.setColour (colour.darker (0.35f)), c.g.fillPath (geo.quad ({ x0, y0, z0 }, { x0, y0, z1 }, { x0, y1, z1 }, { x0, y1, z0 }));
    // top when below the eye, bottom hidden
    if (y1 < 0)
        c.g.setColour (colour.brighter (0.12f)), c.g.fillPath (geo.quad ({ x0, y1, z0 }, { x1, y1, z0 }, { x1, y1, z1 }, { x0, y1, z1 }));
    c.g.setColour (colour);
    c.g.fillPath (geo.quad ({ x0, y0, z0 }, { x1, y0, z0 }, { x1, y1, z0 }, { x0, y1, z0 }));
}

// The gradient is a circle as wide as the ellipse, so the shade fades out at the two sides, while
// the flatter front and back edges cut it off sooner.
void contactShadow (Canvas& c, float x, float y, float z, float radius, float alpha)
{
    const auto r = ellipseAt (c.geo, x, y, z, radius);
    juce::ColourGradient grad (juce::Colours::black.withAlpha (alpha), r.getCentre(), juce::Colours::transparentBlack,
                               r.getCentre().translated (r.getWidth() / 2, 0), true);
    c.g.setGradientFill (grad);
    c.g.fillEllipse (r);
}

void foliage (Canvas& c, juce::Point<float> base, float pixelsHigh, juce::Colour colour, int count, float spread, float leafSize)
{
    for (int i = 0; i < count; ++i)
    {
        const float t = (float) i / (float) count; // later leaves are nearer and lighter
        // Taking off a quarter turn makes 0 point up the picture; spread is in radians to either
        // side.
        const float ang = c.between (-spread, spread) - juce::MathConstants<float>::halfPi;
        const float len = pixelsHigh * c.between (0.45f, 1.0f);
        const auto tip = base.translated (std::cos (ang) * len, std::sin (ang) * len);
        juce::Path stem;
        stem.startNewSubPath (base);
        stem.quadraticTo (base.translated (std::cos (ang) * len * 0.3f, std::sin (ang) * len * 0.7f), tip);
        const auto tone = c.vary (colour, 0.18f).withMultipliedBrightness (0.65f + 0.55f * t);
        c.g.setColour (tone.darker (0.3f));
        c.g.strokePath (stem, juce::PathStrokeType (juce::jmax (1.0f, pixelsHigh * 0.012f)));
        const float size = pixelsHigh * leafSize * c.between (0.7f, 1.2f);
        juce::Path leaf;
        // The leaf lies along x from the origin, so rotating before moving to the tip turns it
        // about its stalk. The vein shares the transform.
        leaf.startNewSubPath (0, 0);
        leaf.cubicTo (size * 0.3f, -size * 0.45f, size * 0.85f, -size * 0.3f, size, 0);
        leaf.cubicTo (size * 0.85f, size * 0.3f, size * 0.3f, size * 0.45f, 0, 0);
        leaf.closeSubPath();
        const auto tr = juce::AffineTransform::rotation (ang + c.between (-0.5f, 0.5f)).translated (tip);
        c.g.setColour (tone);
        c.g.fillPath (leaf, tr);
        c.g.setColour (tone.darker (0.35f).withAlpha (0.7f));
        juce::Path vein;
        vein.startNewSubPath (0, 0);
        vein.lineTo (size * 0.9f, 0);
        c.g.strokePath (vein, juce::PathStrokeType (juce::jmax (0.6f, size * 0.03f)), tr);
    }
}

void frond (Canvas& c, juce::Point<float> base, juce::Point<float> tip, float width, juce::Colour colour)
{
    juce::Path spine;
    const auto mid = (base + tip) * 0.5f;
    // Lifts the curve in proportion to its sideways reach: base (100, 300) and tip (300, 300) give
    // a control point of (230, 230). A vertical frond stays straight.
    const auto bend = mid.translated ((tip.x - base.x) * 0.15f, -std::abs (tip.x - base.x) * 0.35f);
    spine.startNewSubPath (base);
    spine.quadraticTo (bend, tip);
    c.g.setColour (colour.darker (0.3f));
    c.g.strokePath (spine, juce::PathStrokeType (juce::jmax (1.0f, width * 0.08f)));
    const float length = spine.getLength();
    // Twenty steps from 12% to 97.5% of the spine, with leaflets shrinking from about 1.02 to 0.42
    // of the width.
    for (float t = 0.12f; t < 1.0f; t += 0.045f)
    {
        const auto p = spine.getPointAlongPath (length * t);
        const auto q = spine.getPointAlongPath (juce::jmin (length, length * t + 2.0f));
        const float ang = std::atan2 (q.y - p.y, q.x - p.x);
        const float leafLen = width * (1.1f - t * 0.7f);
        for (float side : { -1.0f, 1.0f })
        {
            // The pair leaves the spine at 1.25 and -0.55 radians, so the two sides are not mirror
            // images; each end is then pulled down by 0.35 of its length.
            const float a = ang + side * 0.9f + 0.35f;
            juce::Path leaf;
            leaf.startNewSubPath (p);
            leaf.quadraticTo (p.translated (std::cos (a - side * 0.3f) * leafLen * 0.6f, std::sin (a - side * 0.3f) * leafLen * 0.6f + leafLen * 0.1f),
                              p.translated (std::cos (a) * leafLen, std::sin (a) * leafLen + leafLen * 0.35f));
            c.g.setColour (c.vary (colour, 0.12f));
            c.g.strokePath (leaf, juce::PathStrokeType (juce::jmax (1.0f, width * 0.09f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
    }
}
} // namespace pellux::roomart

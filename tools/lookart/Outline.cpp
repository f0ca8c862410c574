/*
 * Builds the closed silhouette of a base for each shape, in the pixel coordinates of the given
 * box. The tapered, stepped and shouldered shapes draw their top in from the sides by taper; the
 * others ignore it. Several shapes cap corner so that the roundings fit the edges they join.
 */
#include "Outline.h"

namespace lookart
{
juce::Path bodyOutline (Outline shape, juce::Rectangle<float> r, float taper, float corner)
{
    juce::Path p;
    const float x0 = r.getX(), x1 = r.getRight(), y0 = r.getY(), y1 = r.getBottom(), w = r.getWidth(), h = r.getHeight();
    // taper is the top's share of the width: 0.9 on a box 400 wide takes (1 - 0.9) * 400 / 2 = 20
    // pixels off each side.
    const float shrink = 0.5f * (1.0f - taper) * w;

    switch (shape)
    {
        case Outline::rounded:
            p.addRoundedRectangle (r, corner);
            return p;

        case Outline::capsule:
            p.addRoundedRectangle (r, juce::jmin (corner, 0.5f * h));
            return p;

        case Outline::tapered:
        {
            juce::Path poly;
            poly.startNewSubPath (x0 + shrink, y0);
            poly.lineTo (x1 - shrink, y0);
            poly.lineTo (x1, y1);
            poly.lineTo (x0, y1);
            poly.closeSubPath();
            return poly.createPathWithRoundedCorners (corner);
        }

        case Outline::stepped:
        {
            // Three tiers rising to the middle.
            const float s = 0.05f * h;
            // The steps only climb inwards while shrink stays below 0.15 * w, that is with taper
            // above 0.7; beyond that the second riser, fixed at 0.27 * w, falls outside the first.
            juce::Path poly;
            poly.startNewSubPath (x0 + shrink, y0 + 2 * s);
            poly.lineTo (x0 + shrink + 0.12f * w, y0 + 2 * s);
            poly.lineTo (x0 + shrink + 0.12f * w, y0 + s);
            poly.lineTo (x0 + 0.27f * w, y0 + s);
            poly.lineTo (x0 + 0.27f * w, y0);
            poly.lineTo (x1 - 0.27f * w, y0);
            poly.lineTo (x1 - 0.27f * w, y0 + s);
            poly.lineTo (x1 - shrink - 0.12f * w, y0 + s);
            poly.lineTo (x1 - shrink - 0.12f * w, y0 + 2 * s);
            poly.lineTo (x1 - shrink, y0 + 2 * s);
            poly.lineTo (x1, y1);
            poly.lineTo (x0, y1);
            poly.closeSubPath();
            // Each riser is s high and is rounded at both ends, so a radius of 0.45 * s lets the
            // two fit.
            return poly.createPathWithRoundedCorners (juce::jmin (corner, 0.45f * s));
        }

        case Outline::arched:
        {
            // Low shoulders, the top swelling into a shallow arch.
            const float rise = 0.07f * h;
            const float c = juce::jmin (corner, 0.3f * h);
            p.startNewSubPath (x0, y1 - c);
            p.lineTo (x0, y0 + rise + c);
            p.quadraticTo (x0, y0 + rise, x0 + c, y0 + rise);
            // The control point lies above the box, but the curve gets only halfway to it from y0
            // + rise, so its peak lands exactly on y0.
            p.quadraticTo (0.5f * (x0 + x1), y0 - rise, x1 - c, y0 + rise);
            p.quadraticTo (x1, y0 + rise, x1, y0 + rise + c);
            p.lineTo (x1, y1 - c);
            p.quadraticTo (x1, y1, x1 - c, y1);
            p.lineTo (x0 + c, y1);
            p.quadraticTo (x0, y1, x0, y1 - c);
            p.closeSubPath();
            return p;
        }

        case Outline::shouldered:
        {
            // Broad rounded shoulders over a square foot.
            const float big = juce::jmin (0.42f * h, 0.2f * w), small = juce::jmin (corner, 0.1f * h);
            p.startNewSubPath (x0, y1 - small);
            p.lineTo (x0 + shrink, y0 + big);
            p.cubicTo (x0 + shrink, y0 + 0.35f * big, x0 + shrink + 0.35f * big, y0, x0 + shrink + big, y0);
            p.lineTo (x1 - shrink - big, y0);
            p.cubicTo (x1 - shrink - 0.35f * big, y0, x1 - shrink, y0 + 0.35f * big, x1 - shrink, y0 + big);
            p.lineTo (x1, y1 - small);
            p.quadraticTo (x1, y1, x1 - small, y1);
            p.lineTo (x0 + small, y1);
            p.quadraticTo (x0, y1, x0, y1 - small);
            p.closeSubPath();
            return p;
        }
    }
    // Reached only by a value without a case above, which gets an empty path.
    return p;
}

} // namespace lookart

/*
 * Paints the rotor as one square transparent image: the blades in a ring, then a metal spinner
 * over their roots. A single blade is built once in unit coordinates, and the loop places a copy
 * of it for each step round the circle. The shading is worked out per blade, so it turns with the
 * blade instead of coming from one fixed side. Later blades lie over earlier ones where they
 * overlap.
 */
#include "RotorPainters.h"
#include "Relief.h"

namespace lookart
{
namespace
{
using juce::Path;

// One blade pointing up from the centre, in a unit where the rotor's radius is 1.
Path bladeShape (BladeForm form)
{
    // Negative y is up. The outlines start and end near radius 0.15, well inside the spinner, so
    // their blunt roots don't show. A new form needs its own case, or the path stays empty and no
    // blade is drawn.
    Path p;
    switch (form)
    {
        case BladeForm::paddle:
            p.startNewSubPath (-0.07f, -0.16f);
            p.cubicTo (-0.2f, -0.42f, -0.34f, -0.72f, -0.28f, -0.9f);
            p.cubicTo (-0.2f, -1.02f, 0.2f, -1.02f, 0.28f, -0.9f);
            p.cubicTo (0.32f, -0.7f, 0.18f, -0.42f, 0.07f, -0.16f);
            break;
        case BladeForm::scimitar:
            p.startNewSubPath (-0.06f, -0.15f);
            p.cubicTo (-0.3f, -0.4f, -0.5f, -0.75f, -0.3f, -0.97f);
            p.cubicTo (-0.05f, -0.99f, 0.2f, -0.8f, 0.22f, -0.6f);
            p.cubicTo (0.2f, -0.4f, 0.12f, -0.25f, 0.07f, -0.15f);
            break;
        case BladeForm::petal:
            p.startNewSubPath (0.0f, -0.14f);
            p.cubicTo (-0.42f, -0.35f, -0.42f, -0.86f, 0.0f, -0.98f);
            p.cubicTo (0.42f, -0.86f, 0.42f, -0.35f, 0.0f, -0.14f);
            break;
        case BladeForm::slender:
            p.startNewSubPath (-0.05f, -0.16f);
            p.cubicTo (-0.12f, -0.5f, -0.16f, -0.85f, -0.1f, -0.97f);
            p.cubicTo (-0.04f, -1.0f, 0.08f, -1.0f, 0.12f, -0.95f);
            p.cubicTo (0.14f, -0.7f, 0.1f, -0.4f, 0.05f, -0.16f);
            break;
        case BladeForm::broad:
            p.startNewSubPath (-0.1f, -0.15f);
            p.cubicTo (-0.5f, -0.35f, -0.62f, -0.8f, -0.4f, -0.95f);
            p.cubicTo (-0.15f, -1.03f, 0.25f, -0.98f, 0.38f, -0.82f);
            p.cubicTo (0.44f, -0.6f, 0.25f, -0.35f, 0.1f, -0.15f);
            break;
    }
    p.closeSubPath();
    return p;
}
} // namespace

juce::Image paintBlades (const LookStyle& s, int size)
{
    juce::Image img (juce::Image::ARGB, size, size, true);
    juce::Graphics g (img);
    // At size 960 the unit radius becomes 470.4 pixels, leaving 9.6 between it and the image edge.
    const float sz = (float) size, r = 0.49f * sz;
    const juce::Point<float> c { 0.5f * sz, 0.5f * sz };
    const Path unit = bladeShape (s.bladeForm);

    for (int i = 0; i < s.bladeCount; ++i)
    {
        // Four blades land at 0, 90, 180 and 270 degrees, clockwise from the top.
        const float a = juce::MathConstants<float>::twoPi * (float) i / (float) s.bladeCount;
        // Scaling and turning must come before the move, since both work about the origin, where
        // the unit blade has its centre of rotation.
        const auto place = juce::AffineTransform::scale (r).rotated (a).translated (c);
        Path blade = unit;
        blade.applyTransform (place);

        softShadow (g, blade, 0.012f * sz, { 0.004f * sz, 0.008f * sz }, 0.35f * s.bladeAlpha);
        juce::Graphics::ScopedSaveState saved (g);
        g.setOpacity (s.bladeAlpha);
        // Twist: one edge catches the light, the other falls into shade; darker toward the root.
        const auto lead = c + juce::Point<float> (std::cos (a), std::sin (a)) * (0.3f * r);
        // (cos a, sin a) is the blade's own sideways direction: for the blade pointing up, lead is
        // to the right and trail to the left.
        const auto trail = c - juce::Point<float> (std::cos (a), std::sin (a)) * (0.3f * r);
        juce::ColourGradient twist (s.blade.brighter (0.45f), lead.x, lead.y, s.blade.darker (0.45f), trail.x, trail.y, false);
        twist.addColour (0.5, s.blade);
        g.setGradientFill (twist);
        g.fillPath (blade);
        juce::ColourGradient root (s.blade.darker (0.6f).withAlpha (0.6f), c.x, c.y, s.blade.withAlpha (0.0f), c.x + 0.6f * r, c.y, true);
        g.setGradientFill (root);
        g.fillPath (blade);
        // A raised rib along the blade's middle.
        Path rib;
        rib.startNewSubPath (0.0f, -0.2f);
        rib.quadraticTo (0.03f, -0.55f, 0.0f, -0.85f);
        g.setColour (juce::Colours::white.withAlpha (0.16f));
        g.strokePath (rib, juce::PathStrokeType (0.03f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded), place);
        g.setColour (s.bladeEdge);
        g.strokePath (blade, juce::PathStrokeType (0.006f * sz));
    }

    // The spinner that holds the blades; the hub cap covers most of it.
    const float spinner = 0.14f * sz;
    // The spinner's radius is 0.14 of the image, about 0.29 of the rotor's, which is enough to
    // cover the roots.
    juce::ColourGradient metal (s.bladeEdge.brighter (0.8f), c.x, c.y - spinner, s.bladeEdge.darker (0.5f), c.x, c.y + spinner, false);
    g.setGradientFill (metal);
    g.fillEllipse (c.x - spinner, c.y - spinner, 2 * spinner, 2 * spinner);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawEllipse (c.x - spinner, c.y - spinner, 2 * spinner, 2 * spinner, 0.004f * sz);
    return img;
}

} // namespace lookart

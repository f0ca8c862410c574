#pragma once

#include "RoomGeometry.h"

namespace pellux::roomart
{
// What every painting routine needs: where to draw, how the room projects, and the room's
// own seeded randomness (so every run paints the same picture).
struct Canvas
{
    juce::Graphics& g;
    const RoomGeometry& geo;
    juce::Random& random;

    void fillQuad (const Plane& plane, float u0, float v0, float u1, float v1, juce::Colour colour)
    {
        g.setColour (colour);
        g.fillPath (geo.quad (plane, u0, v0, u1, v1));
    }

    // A colour nudged in brightness (and a little in hue) so repeated elements differ.
    juce::Colour vary (juce::Colour c, float amount)
    {
        const float k = 1.0f + (random.nextFloat() * 2.0f - 1.0f) * amount;
        return c.withMultipliedBrightness (k).withRotatedHue ((random.nextFloat() - 0.5f) * amount * 0.08f);
    }

    float between (float lo, float hi) { return lo + random.nextFloat() * (hi - lo); }

    // A soft glow of light or shade centred on a point of the picture.
    void glow (juce::Point<float> centre, float radius, juce::Colour colour, float alpha)
    {
        juce::ColourGradient grad (colour.withAlpha (alpha), centre, colour.withAlpha (0.0f), centre.translated (radius, 0), true);
        grad.addColour (0.35, colour.withAlpha (alpha * 0.55f));
        g.setGradientFill (grad);
        g.fillEllipse (centre.x - radius, centre.y - radius, radius * 2, radius * 2);
    }

    juce::Point<float> at (const Plane& plane, float u, float v) const { return geo.project (plane.at (u, v)); }

    // An ellipse lying in a plane, centred at (cu, cv) with radii ru, rv, in perspective.
    juce::Path ellipseOn (const Plane& plane, float cu, float cv, float ru, float rv) const
    {
        juce::Path e;
        for (int i = 0; i < 48; ++i)
        {
            const float a = juce::MathConstants<float>::twoPi * (float) i / 48.0f;
            const auto q = at (plane, cu + ru * std::cos (a), cv + rv * std::sin (a));
            i == 0 ? e.startNewSubPath (q) : e.lineTo (q);
        }
        e.closeSubPath();
        return e;
    }
};
} // namespace pellux::roomart

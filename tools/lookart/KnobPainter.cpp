/*
 * Paints a knob as seen from above, in one of five forms built from the same few helpers. A shadow
 * goes down first, then the chosen form is layered from its outer edge inward, with a later disc
 * covering the middle of the one before. The helpers draw around a centre and radius they are
 * given, and paintKnob derives those from the image size, so a form keeps its proportions at any
 * size.
 */
#include "ControlPainters.h"
#include "Relief.h"

namespace lookart
{
namespace
{
using juce::Graphics;
using juce::Path;

Path disc (juce::Point<float> c, float r)
{
    Path p;
    p.addEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
    return p;
}

// A radial fill whose light sits up and to the left of the centre. The far rim is about 1.57 r
// from that point and the gradient runs for about 1.65 r, so the lower right edge comes out close
// to the full edge colour.
void domeFill (Graphics& g, const Path& p, juce::Point<float> c, float r, Colour top, Colour edge)
{
    juce::ColourGradient grad (top.brighter (0.25f), c.x - 0.35f * r, c.y - 0.45f * r, edge, c.x + 0.6f * r, c.y + 0.9f * r, true);
    grad.addColour (0.45, top);
    g.setGradientFill (grad);
    g.fillPath (p);
}

// A flat, machined top: a soft sweep of light and fine concentric rings.
void face (Graphics& g, juce::Point<float> c, float r, Colour colour)
{
    const Path top = disc (c, r);
    juce::ColourGradient grad (colour.brighter (0.35f), c.x, c.y - r, colour.darker (0.35f), c.x, c.y + r, false);
    g.setGradientFill (grad);
    g.fillPath (top);
    Graphics::ScopedSaveState saved (g);
    // The clip lasts until the function returns, so it also trims the outline below to its inner
    // half. The saved state then lifts it for the caller's next drawing.
    g.reduceClipRegion (top);
    // Radii run from 0.15 r to 0.99 r in steps of 0.07 r, which makes thirteen rings.
    for (float rr = r * 0.15f; rr < r; rr += r * 0.07f)
    {
        // Dividing by the step numbers the rings 2, 3, 4 and so on, giving black and white in
        // turn. The start at 0.15 keeps each quotient near .14 above a whole number, so rounding
        // errors cannot repeat a shade.
        g.setColour ((((int) (rr / (r * 0.07f))) % 2 ? juce::Colours::white : juce::Colours::black).withAlpha (0.045f));
        g.drawEllipse (c.x - rr, c.y - rr, 2 * rr, 2 * rr, r * 0.03f);
    }
    juce::ColourGradient glint (juce::Colours::white.withAlpha (0.3f), c.x - 0.3f * r, c.y - 0.55f * r, juce::Colours::white.withAlpha (0.0f), c.x + 0.3f * r, c.y + 0.1f * r, false);
    g.setGradientFill (glint);
    g.fillPath (top);
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.strokePath (top, juce::PathStrokeType (r * 0.025f));
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.drawEllipse (c.x - r * 0.97f, c.y - r * 0.97f, 1.94f * r, 1.94f * r, r * 0.02f);
}

// A closed outline with count waves, its radius swinging between 0.91 r and r. Eight points make
// one wave, so 18 flutes take 144 segments.
Path flutes (juce::Point<float> c, float r, int count)
{
    Path p;
    for (int i = 0; i <= count * 8; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) i / (float) (count * 8);
        const float rr = r * (0.955f + 0.045f * std::cos (a * (float) count));
        // Angles start at the top and run clockwise, since y grows downwards in the image.
        const auto pt = juce::Point<float> (c.x + rr * std::sin (a), c.y - rr * std::cos (a));
        if (i == 0) p.startNewSubPath (pt);
        else p.lineTo (pt);
    }
    p.closeSubPath();
    return p;
}

// Draws count radial lines from r0 to r1. They are lightest at an angle of -0.8, about 46 degrees
// left of the top, to agree with the light in domeFill.
void knurl (Graphics& g, juce::Point<float> c, float r0, float r1, int count, Colour side)
{
    for (int i = 0; i < count; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) i / (float) count;
        const auto dir = juce::Point<float> (std::sin (a), -std::cos (a));
        const float lit = 0.5f + 0.5f * std::cos (a + 0.8f);
        g.setColour (side.interpolatedWith (juce::Colours::white, 0.35f * lit).withAlpha (0.5f));
        g.drawLine ({ c + dir * r0, c + dir * r1 }, r1 * 0.018f);
    }
}
} // namespace

juce::Image paintKnob (const KnobLook& k, int size)
{
    juce::Image img (juce::Image::ARGB, size, size, true);
    Graphics g (img);
    const float s = (float) size;
    const juce::Point<float> c { 0.5f * s, 0.5f * s };
    // This leaves 0.045 of the size free on each side for the shadow, 7.2 pixels at a size of 160.
    const float body = 0.455f * s;

    softShadow (g, disc (c.translated (0, 0.02f * s), body), 0.035f * s, { 0.0f, 0.025f * s }, 0.7f);

    // A form without a case here would show as a bare shadow.
    switch (k.form)
    {
        case KnobForm::skirted:
        {
            const Path skirt = disc (c, body);
            domeFill (g, skirt, c, body, k.side, k.side.darker (0.6f));
            knurl (g, c, 0.39f * s, body * 0.98f, 60, k.side);
            g.setColour (k.trim);
            g.drawEllipse (c.x - 0.385f * s, c.y - 0.385f * s, 0.77f * s, 0.77f * s, 0.012f * s);
            // The second shadow must come before the face: the face hides its middle and the part
            // left over lifts the top off the skirt.
            softShadow (g, disc (c, 0.37f * s), 0.02f * s, { 0.0f, 0.012f * s }, 0.6f);
            face (g, c, 0.37f * s, k.face);
            break;
        }
        case KnobForm::dome:
        {
            const Path dome = disc (c, body);
            domeFill (g, dome, c, body, k.face, k.side);
            juce::ColourGradient spot (juce::Colours::white.withAlpha (0.7f), c.x - 0.18f * s, c.y - 0.22f * s, juce::Colours::white.withAlpha (0.0f), c.x - 0.02f * s, c.y - 0.05f * s, true);
            g.setGradientFill (spot);
            g.fillPath (dome);
            g.setColour (k.trim.withAlpha (0.8f));
            g.strokePath (dome, juce::PathStrokeType (0.012f * s));
            break;
        }
        case KnobForm::fluted:
        {
            const Path outer = flutes (c, body, 18);
            domeFill (g, outer, c, body, k.side, k.side.darker (0.7f));
            // The count must equal the one given to flutes: both start at the top, so the lines
            // then run out along the crests.
            knurl (g, c, 0.38f * s, body, 18, k.side);
            g.setColour (juce::Colours::black.withAlpha (0.4f));
            g.strokePath (outer, juce::PathStrokeType (0.01f * s));
            face (g, c, 0.37f * s, k.face);
            break;
        }
        case KnobForm::cylinder:
        {
            // The side shows as a band below the top, as if seen a little from above.
            const Path sideBand = disc (c.translated (0, 0.03f * s), body - 0.01f * s);
            domeFill (g, sideBand, c.translated (0, 0.03f * s), body, k.side, k.side.darker (0.7f));
            // The face is raised and smaller than the side disc, so about 0.07 of the size shows
            // below it, while at the top it covers the side completely.
            face (g, c.translated (0, -0.01f * s), 0.415f * s, k.face);
            break;
        }
        case KnobForm::ringed:
        {
            const Path ring = disc (c, body);
            juce::ColourGradient metal (k.trim.brighter (0.8f), c.x, c.y - body, k.trim.darker (0.6f), c.x, c.y + body, false);
            metal.addColour (0.5, k.trim);
            g.setGradientFill (metal);
            g.fillPath (ring);
            const Path inner = disc (c, 0.395f * s);
            // Only a thin ring of this fill stays visible, between the face at 0.37 and the metal
            // at 0.395.
            domeFill (g, inner, c, 0.395f * s, k.side, k.side.darker (0.5f));
            face (g, c, 0.37f * s, k.face);
            break;
        }
    }
    return img;
}

} // namespace lookart

/*
 * Paints a key, either up or pressed, through one shared run of steps. The down flag picks the
 * face colour, weakens the shadow and the highlights, and adds a lit lamp near the top. Light and
 * shade are laid over the body as half-clear gradients, so they tint whichever face colour was
 * chosen.
 */
#include "ControlPainters.h"
#include "Relief.h"

namespace lookart
{
juce::Image paintKey (const LookStyle& s, int width, int height, bool down)
{
    juce::Image img (juce::Image::ARGB, width, height, true);
    juce::Graphics g (img);
    const float w = (float) width, h = (float) height;
    const float margin = 0.07f * w, radius = 0.16f * w;
    // The body stops short of the image edges to leave room for the shadow: at a width of 160 the
    // side margins are 11.2 pixels each.
    const auto body = juce::Rectangle<float> (margin, 0.02f * h, w - 2 * margin, 0.965f * h);
    const Colour faceColour = down ? s.keyDown : s.keyFace;

    juce::Path shape;
    // The four flags round the two top corners only; the bottom edge stays square.
    shape.addRoundedRectangle (body.getX(), body.getY(), body.getWidth(), body.getHeight(), radius, radius, true, true, false, false);
    softShadow (g, shape, 0.06f * w, { 0.02f * w, 0.015f * h }, down ? 0.45f : 0.7f);

    // Sides fall away from a rounded front.
    juce::ColourGradient across (s.keySide, body.getX(), 0, s.keySide, body.getRight(), 0, false);
    // The right stop is darker than the left one, which places the light on the left.
    across.addColour (0.16, faceColour.darker (0.05f));
    across.addColour (0.5, faceColour.brighter (0.08f));
    across.addColour (0.84, faceColour.darker (0.12f));
    g.setGradientFill (across);
    g.fillPath (shape);

    juce::ColourGradient along (juce::Colours::white.withAlpha (down ? 0.08f : 0.3f), 0, body.getY(), juce::Colours::black.withAlpha (down ? 0.3f : 0.18f), 0, body.getBottom(), false);
    // The clear stop at 12% parts the two effects: white fades out above it and black builds up
    // below it.
    along.addColour (0.12, juce::Colours::white.withAlpha (0.0f));
    g.setGradientFill (along);
    g.fillPath (shape);

    // The rounded nose at the top.
    juce::Path nose;
    nose.addRoundedRectangle (body.getX(), body.getY(), body.getWidth(), 0.12f * h, radius, radius, true, true, false, false);
    // The light reaches zero exactly at the lower edge of the nose, so no seam shows there.
    juce::ColourGradient noseLight (juce::Colours::white.withAlpha (down ? 0.15f : 0.45f), 0, body.getY(), juce::Colours::white.withAlpha (0.0f), 0, body.getY() + 0.12f * h, false);
    g.setGradientFill (noseLight);
    g.fillPath (nose);

    if (down)
    {
        // A lamp behind the pressed key shows through its top.
        const auto lamp = juce::Rectangle<float> (body.getX() + 0.22f * body.getWidth(), body.getY() + 0.07f * h, 0.56f * body.getWidth(), 0.035f * h);
        g.setColour (s.accent.withAlpha (0.35f));
        // The wide, faint glow goes down before the lamp itself, which would otherwise be tinted
        // by it.
        g.fillRoundedRectangle (lamp.expanded (0.06f * w), 0.05f * w);
        g.setColour (s.accent.brighter (0.5f));
        g.fillRoundedRectangle (lamp, 0.02f * w);
    }

    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.strokePath (shape, juce::PathStrokeType (0.018f * w));
    g.setColour (juce::Colours::white.withAlpha (0.2f));
    g.drawLine (body.getX() + 0.2f * w, body.getBottom() - 0.006f * h, body.getRight() - 0.2f * w, body.getBottom() - 0.006f * h, 0.012f * w);
    return img;
}

} // namespace lookart

/*
 * Paints the fader cap from back to front on a transparent image: shadow, shaded body, grip
 * ridges, index line, top sheen and outline. Each measure is a fraction of the width or height
 * passed in, so the picture scales with its size. Later fills cover earlier ones, so the order of
 * the steps shows in the result.
 */
#include "ControlPainters.h"
#include "Relief.h"

namespace lookart
{
juce::Image paintFaderCap (const LookStyle& s, int width, int height)
{
    juce::Image img (juce::Image::ARGB, width, height, true);
    juce::Graphics g (img);
    const float w = (float) width, h = (float) height;
    const auto body = juce::Rectangle<float> (0.08f * w, 0.04f * h, 0.84f * w, 0.9f * h);
    juce::Path shape;
    shape.addRoundedRectangle (body, 0.18f * w);
    softShadow (g, shape, 0.08f * w, { 0.03f * w, 0.03f * h }, 0.75f);

    juce::ColourGradient across (s.faderCap.darker (0.55f), body.getX(), 0, s.faderCap.darker (0.6f), body.getRight(), 0, false);
    across.addColour (0.25, s.faderCap.brighter (0.35f));
    across.addColour (0.55, s.faderCap);
    g.setGradientFill (across);
    g.fillPath (shape);

    // Grip ridges above and below the index line.
    for (int i = 0; i < 10; ++i)
    {
        // From the sixth ridge on, an extra 0.04 opens room for the index line at 0.5: ridge 4
        // starts at 0.42 of the body height and ridge 5 at 0.54.
        const float y = body.getY() + body.getHeight() * (0.1f + 0.08f * (float) i + (i >= 5 ? 0.04f : 0.0f));
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.fillRect (body.getX() + 0.12f * w, y, body.getWidth() - 0.24f * w, 0.012f * h);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        // The light strip starts where the dark one ends, so each pair reads as a cut with a lit
        // lower edge.
        g.fillRect (body.getX() + 0.12f * w, y + 0.012f * h, body.getWidth() - 0.24f * w, 0.008f * h);
    }
    g.setColour (s.accent);
    g.fillRect (body.getX() + 0.06f * w, body.getCentreY() - 0.018f * h, body.getWidth() - 0.12f * w, 0.036f * h);
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.fillRect (body.getX() + 0.06f * w, body.getCentreY() - 0.018f * h, body.getWidth() - 0.12f * w, 0.01f * h);

    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.3f), 0, body.getY(), juce::Colours::white.withAlpha (0.0f), 0, body.getY() + 0.25f * h, false);
    g.setGradientFill (sheen);
    g.fillPath (shape);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.strokePath (shape, juce::PathStrokeType (0.03f * w));
    return img;
}

} // namespace lookart

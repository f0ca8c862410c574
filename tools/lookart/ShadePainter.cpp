/*
 * Builds one transparent image in two passes, a radial tint and then a black fade over the bottom,
 * both scaled by strength.
 */
#include "ShadePainter.h"

namespace lookart
{
juce::Image paintShade (Colour tint, float strength)
{
    juce::Image img (juce::Image::ARGB, 860, 981, true);
    juce::Graphics g (img);
    // The farthest corner lies about 668 pixels out, 93 % of the radius, so the tint stays just
    // short of full strength.
    juce::ColourGradient vignette (tint.withAlpha (0.0f), 430.0f, 470.0f, tint.withAlpha (strength), 430.0f + 720.0f, 470.0f, true);
    vignette.addColour (0.45, tint.withAlpha (0.0f));
    vignette.addColour (0.75, tint.withAlpha (0.55f * strength));
    g.setGradientFill (vignette);
    g.fillRect (0, 0, 860, 981);
    juce::ColourGradient floor (juce::Colours::black.withAlpha (0.0f), 0, 640.0f, juce::Colours::black.withAlpha (0.6f * strength), 0, 981.0f, false);
    g.setGradientFill (floor);
    g.fillRect (0, 640, 860, 341);
    return img;
}

} // namespace lookart

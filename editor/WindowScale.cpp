/*
 * Converts between face scale and window size and fits a scale to a display, using nothing but the
 * arguments and the face's size.
 */
#include "editor/WindowScale.h"

namespace pellux::WindowScale
{
double clamped (double scale)
{
    return juce::jlimit (minimum, maximum, scale);
}

juce::Point<int> windowSizeFor (double scale)
{
    return { juce::roundToInt (faceWidth * scale), juce::roundToInt (faceHeight * scale) };
}

double forWindow (int width, int height)
{
    return juce::jmin ((double) height / faceHeight, (double) width / faceWidth);
}

double fitToDisplay (double scale, const std::optional<Display>& display, double componentScale)
{
    scale = clamped (scale);

    if (display.has_value() && componentScale > 0)
    {
        const auto& area = display->userArea;
        // For a 1440 x 900 area with both scales 1, the width allows 1.63 and the height 740 / 981
        // = 0.754, so 0.85 becomes 0.754.
        scale = juce::jmin (scale,
                            (area.getWidth() - 40) * display->scale / (componentScale * faceWidth),
                            (area.getHeight() - 160) * display->scale / (componentScale * faceHeight));
    }

    // On a very small display the minimum wins, even if the window then doesn't fit.
    return juce::jmax (scale, minimum);
}
} // namespace pellux::WindowScale

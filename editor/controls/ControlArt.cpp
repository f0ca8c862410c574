/*
 * Small helpers that choose, check and place a control's art; callers test isDrawable() before
 * they divide by the art's size.
 */
#include "editor/controls/ControlArt.h"

#include <cmath>

namespace pellux
{
bool isDrawable (const juce::Image& art)
{
    return art.isValid() && art.getWidth() > 0 && art.getHeight() > 0;
}

const juce::Image& artOrFallback (const juce::Image* handed, const juce::Image& classic)
{
    return handed != nullptr ? *handed : classic;
}

juce::Rectangle<float> fittedArea (const juce::Image& art, juce::Rectangle<float> area)
{
    return juce::RectanglePlacement (juce::RectanglePlacement::centred)
        .appliedTo (art.getBounds().toFloat(), area);
}

juce::Point<float> pointOnCircle (juce::Point<float> centre, float r, float angle)
{
    // Screen y grows downwards, hence the negated cosine: angle 0 gives (0, -r) and a quarter turn
    // gives (r, 0).
    return centre + juce::Point<float> (r * std::sin (angle), -r * std::cos (angle));
}
} // namespace pellux

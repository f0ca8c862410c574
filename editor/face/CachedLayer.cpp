/*
 * Keeps a painted picture at device resolution and redraws it as a plain image until it is
 * invalidated or the scale changes. invalidate only sets a flag; the repainting happens in the
 * next draw.
 */
#include "editor/face/CachedLayer.h"

#include "editor/art/ReducedArt.h"

#include <cmath>

namespace pellux
{
CachedLayer::CachedLayer (int width, int height, bool opaque)
    : logicalWidth (width), logicalHeight (height), format (opaque ? juce::Image::RGB : juce::Image::ARGB)
{
}

void CachedLayer::invalidate() noexcept
{
    stale = true;
}

void CachedLayer::draw (juce::Graphics& g, const std::function<void (juce::Graphics&)>& paintLayer)
{
    const auto k = physicalScale (g);
    // Written as a negation so that a NaN scale is turned away too.
    if (! (k > 0.0f))
        return;

    if (stale || k != scale || ! image.isValid())
    {
        // Rounded up so that a partial last pixel is still covered: 981 units at scale 1.25 are
        // 1226.25, so 1227 pixels.
        const auto width = (int) std::ceil ((float) logicalWidth * k);
        const auto height = (int) std::ceil ((float) logicalHeight * k);

        if (image.getWidth() != width || image.getHeight() != height)
            image = juce::Image (format, width, height, false, juce::SoftwareImageType());

        // The image is created uncleared or still holds the previous picture.
        image.clear (image.getBounds());
        juce::Graphics layer (image);
        layer.addTransform (juce::AffineTransform::scale (k));
        paintLayer (layer);
        scale = k;
        stale = false;
    }

    // Scaled by exactly 1 / k the image meets the device grid one to one, and the renderer blits it.
    juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / k));
}
} // namespace pellux

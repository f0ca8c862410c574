#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace pellux
{
/** A picture that does not change from frame to frame, kept at the device pixels it is shown at.
    It is painted again only when invalidated or when its device pixel scale changes; otherwise a
    draw is a plain blit of the area being repainted. */
class CachedLayer
{
public:
    using Painter = std::function<void (juce::Graphics&)>;

    /** The layer covers (0, 0, width, height) of the logical units it is drawn in; paintLayer draws
        it there onto a cleared image. An opaque layer paints every pixel, so it is kept without
        alpha and copied rather than blended. */
    CachedLayer (int width, int height, bool opaque, Painter paintLayer);

    /** The next use paints the layer again. */
    void invalidate() noexcept;

    /** The layer at k device pixels per logical unit, painted first when stale. Its pixel (0, 0) is
        the logical origin. */
    const juce::Image& imageAt (float k);

    /** Draws the layer into g, in the layer's logical units. */
    void draw (juce::Graphics& g);

private:
    int logicalWidth, logicalHeight;
    juce::Image::PixelFormat format;
    Painter painter;
    juce::Image image;
    float scale = 0.0f;
    bool stale = true;
};
} // namespace pellux

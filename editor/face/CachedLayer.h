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
    /** The layer covers (0, 0, width, height) of the logical units it is drawn in. An opaque layer
        paints every pixel, so it is kept without alpha and copied rather than blended. */
    CachedLayer (int width, int height, bool opaque);

    /** The next draw paints the layer again. */
    void invalidate() noexcept;

    /** Draws the layer into g (in the layer's logical units), first painting it with paintLayer when
        it is stale. paintLayer draws in logical units onto a cleared image. */
    void draw (juce::Graphics& g, const std::function<void (juce::Graphics&)>& paintLayer);

    /** The device pixel scale the layer was last painted at; 0 before the first draw. */
    float paintedScale() const noexcept { return scale; }

private:
    int logicalWidth, logicalHeight;
    juce::Image::PixelFormat format;
    juce::Image image;
    float scale = 0.0f;
    bool stale = true;
};
} // namespace pellux

/*
 * Copies or blends one image into another directly in bitmap memory. Both functions first
 * intersect the two rectangles, so offsets may be negative or reach past an edge. The pixel
 * formats are a precondition that only jassert checks, in debug builds.
 */
#include "editor/art/Composite.h"

#include <cstring>

namespace pellux
{
void copyArea (juce::Image& dest, const juce::Image& source, juce::Point<int> sourceTopLeft)
{
    jassert (dest.getFormat() == juce::Image::RGB && source.getFormat() == juce::Image::RGB);

    // Write-only access needn't supply the old pixels, so each row is filled from edge to edge,
    // with black where the source has none.
    const juce::Image::BitmapData out (dest, juce::Image::BitmapData::writeOnly);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    const auto overlap = juce::Rectangle<int> (source.getWidth(), source.getHeight())
                             .getIntersection ({ sourceTopLeft.x, sourceTopLeft.y, dest.getWidth(), dest.getHeight() });

    for (int y = 0; y < dest.getHeight(); ++y)
    {
        auto* line = out.getLinePointer (y);
        const auto sourceY = sourceTopLeft.y + y;

        if (overlap.isEmpty() || sourceY < overlap.getY() || sourceY >= overlap.getBottom())
        {
            std::memset (line, 0, (size_t) (dest.getWidth() * out.pixelStride));
            continue;
        }

        // Splits the row into black, copied and black parts. With dest 10 wide, source 5 wide and
        // sourceTopLeft.x = -2, these are 2, 5 and 3 pixels.
        const auto left = overlap.getX() - sourceTopLeft.x, width = overlap.getWidth();
        std::memset (line, 0, (size_t) (left * out.pixelStride));
        std::memcpy (line + left * out.pixelStride, in.getPixelPointer (overlap.getX(), sourceY), (size_t) (width * out.pixelStride));
        std::memset (line + (left + width) * out.pixelStride, 0, (size_t) ((dest.getWidth() - left - width) * out.pixelStride));
    }
}

void blendOver (juce::Image& dest, const juce::Image& source, juce::Point<int> at)
{
    jassert (dest.getFormat() == juce::Image::RGB && source.getFormat() == juce::Image::ARGB);

    // The overlap is in dest coordinates; subtracting at gives the source pixel, so with at.x = -3
    // column 0 of dest reads column 3 of source.
    const auto area = juce::Rectangle<int> (dest.getWidth(), dest.getHeight())
                          .getIntersection ({ at.x, at.y, source.getWidth(), source.getHeight() });
    if (area.isEmpty())
        return;

    const juce::Image::BitmapData out (dest, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        auto* target = reinterpret_cast<juce::PixelRGB*> (out.getPixelPointer (area.getX(), y));
        const auto* pixel = reinterpret_cast<const juce::PixelARGB*> (in.getPixelPointer (area.getX() - at.x, y - at.y));

        // PixelARGB is premultiplied, so a pixel of alpha 0 would add nothing and skipping it only
        // saves the blend.
        for (int x = 0; x < area.getWidth(); ++x)
            if (pixel[x].getAlpha() != 0)
                target[x].blend (pixel[x]);
    }
}
} // namespace pellux

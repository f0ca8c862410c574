/*
 * Shrinks art by repeated 2 x 2 averaging and keeps the result, so a repaint at an unchanged size
 * pays only for the final scaled draw. draw() converts its area to device pixels with
 * physicalScale(), forSize() compares the source and the rounded-up size with those of the last
 * call and runs reducedByHalving() on a mismatch, and the result is stretched into the area. There
 * is one cached entry per object, so sharing a ReducedArt between two images or two sizes would
 * remake it at each switch.
 */
#include "editor/art/ReducedArt.h"

#include <cmath>

namespace pellux
{
namespace
{
juce::Image halved (const juce::Image& source)
{
    // Integer division drops the last column or row of an odd size: 5 x 4 becomes 2 x 2 and column
    // 4 is not read.
    const int w = source.getWidth() / 2, h = source.getHeight() / 2;
    juce::Image out (juce::Image::ARGB, w, h, false);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData dst (out, juce::Image::BitmapData::writeOnly);

    // The pixels are premultiplied, so a plain mean of the four leaves no dark fringes.
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const auto* top = reinterpret_cast<const juce::PixelARGB*> (in.getPixelPointer (2 * x, 2 * y));
            const auto* bottom = reinterpret_cast<const juce::PixelARGB*> (in.getPixelPointer (2 * x, 2 * y + 1));
            const juce::PixelARGB four[] = { top[0], top[1], bottom[0], bottom[1] };
            // Starting the sums at 2 makes the division by 4 round to nearest: 1 + 1 + 1 + 0 gives
            // 5 / 4 = 1 instead of 0.
            int a = 2, r = 2, gr = 2, b = 2;
            for (const auto& p : four)
            {
                a += p.getAlpha();
                r += p.getRed();
                gr += p.getGreen();
                b += p.getBlue();
            }
            *reinterpret_cast<juce::PixelARGB*> (dst.getPixelPointer (x, y))
                = juce::PixelARGB ((juce::uint8) (a / 4), (juce::uint8) (r / 4), (juce::uint8) (gr / 4), (juce::uint8) (b / 4));
        }
    }
    return out;
}
} // namespace

juce::Image reducedByHalving (const juce::Image& source, int width, int height)
{
    if (! source.isValid() || width < 1 || height < 1)
        return {};

    auto image = source.convertedToFormat (juce::Image::ARGB);
    // Both sides must stay large enough: 400 x 400 for a target of 90 x 90 goes to 200, then 100,
    // and stops there because 50 is below 90.
    while (image.getWidth() / 2 >= width && image.getHeight() / 2 >= height)
        image = halved (image);
    return image;
}

float physicalScale (juce::Graphics& g)
{
    return g.getInternalContext().getPhysicalPixelScaleFactor();
}

const juce::Image& ReducedArt::forSize (const juce::Image& source, float width, float height)
{
    const int w = (int) std::ceil (width), h = (int) std::ceil (height);
    // Image comparison looks at the shared pixel data's identity, not at the pixels, so art edited
    // in place keeps its old reduction.
    if (source != sourceSeen || w != reducedForWidth || h != reducedForHeight)
    {
        sourceSeen = source;
        reducedForWidth = w;
        reducedForHeight = h;
        reduced = reducedByHalving (source, w, h);
    }
    return reduced;
}

void ReducedArt::draw (juce::Graphics& g, const juce::Image& source, juce::Rectangle<float> area, float opacity)
{
    const float scale = physicalScale (g);
    const auto& art = forSize (source, area.getWidth() * scale, area.getHeight() * scale);
    if (! art.isValid())
        return;

    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (opacity);
    g.drawImage (art, area, juce::RectanglePlacement::stretchToFit);
}
} // namespace pellux

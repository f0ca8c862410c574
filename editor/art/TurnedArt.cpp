#include "editor/art/TurnedArt.h"

#include <cmath>

namespace pellux
{
namespace
{
// 16.16 fixed point.
constexpr int fractionBits = 16;
constexpr double one = 1 << fractionBits;
constexpr int tileSize = 32;

inline juce::uint32 texel (const juce::Image::BitmapData& src, int x, int y) noexcept
{
    if (! juce::isPositiveAndBelow (x, src.width) || ! juce::isPositiveAndBelow (y, src.height))
        return 0;

    return *reinterpret_cast<const juce::uint32*> (src.getPixelPointer (x, y));
}

// The four neighbours weighted by the position's 8-bit fraction (premultiplied ARGB). The weights
// sum to at most 256, so two channels 16 bits apart share one multiply without carrying.
inline juce::uint32 bilinear (juce::uint32 a, juce::uint32 b, juce::uint32 c, juce::uint32 d, juce::uint32 fx,
                              juce::uint32 fy) noexcept
{
    const auto wa = ((256 - fx) * (256 - fy)) >> 8, wb = (fx * (256 - fy)) >> 8;
    const auto wc = ((256 - fx) * fy) >> 8, wd = (fx * fy) >> 8;
    constexpr juce::uint32 lanes = 0x00ff00ffu;

    const auto even = (a & lanes) * wa + (b & lanes) * wb + (c & lanes) * wc + (d & lanes) * wd;
    const auto odd = ((a >> 8) & lanes) * wa + ((b >> 8) & lanes) * wb + ((c >> 8) & lanes) * wc + ((d >> 8) & lanes) * wd;
    return ((even >> 8) & lanes) | (((odd >> 8) & lanes) << 8);
}

// Where dest's pixel centres fall in the art, and which of them lie on the disc.
struct Turn
{
    double c, s, artCentreX, artCentreY, centreX, centreY, radius;

    // The first and one past the last pixel of row y inside the disc, within 0..width.
    juce::Range<int> chord (int y, int width) const
    {
        const auto dy = y + 0.5 - centreY;
        const auto half = std::sqrt (juce::jmax (0.0, radius * radius - dy * dy));
        const auto first = juce::jlimit (0, width, (int) std::ceil (centreX - half - 0.5));
        return { first, juce::jlimit (first, width, (int) std::floor (centreX + half - 0.5) + 1) };
    }

    // The art position of pixel (x, y)'s centre, with the bilinear taps half a pixel lower.
    juce::int64 u (int x, int y) const { return std::llround ((artCentreX + (x + 0.5 - centreX) * c + (y + 0.5 - centreY) * s - 0.5) * one); }
    juce::int64 v (int x, int y) const { return std::llround ((artCentreY - (x + 0.5 - centreX) * s + (y + 0.5 - centreY) * c - 0.5) * one); }
};
} // namespace

void blendTurned (const juce::Image& art, float angleDegrees, float diameter, juce::Point<float> centre, juce::Image& dest)
{
    jassert (dest.getFormat() == juce::Image::RGB);

    if (! art.isValid() || art.getFormat() != juce::Image::ARGB || art.getWidth() < 1 || ! (diameter > 0))
        return;

    const juce::Image::BitmapData src (art, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData out (dest, juce::Image::BitmapData::readWrite);
    const auto radians = (double) angleDegrees * 0.017453292;
    const auto perPixel = (double) art.getWidth() / diameter; // art pixels per dest pixel
    const Turn turn { std::cos (radians) * perPixel, std::sin (radians) * perPixel, art.getWidth() / 2.0,
                      art.getHeight() / 2.0, (double) centre.x, (double) centre.y, diameter / 2.0 };
    const auto du = std::llround (turn.c * one), dv = std::llround (-turn.s * one);
    const auto width = dest.getWidth(), height = dest.getHeight();

    for (int tileY = 0; tileY < height; tileY += tileSize)
    {
        for (int tileX = 0; tileX < width; tileX += tileSize)
        {
            for (int y = tileY; y < juce::jmin (tileY + tileSize, height); ++y)
            {
                const auto span = turn.chord (y, width).getIntersectionWith ({ tileX, juce::jmin (tileX + tileSize, width) });
                if (span.isEmpty())
                    continue;

                auto* line = reinterpret_cast<juce::PixelRGB*> (out.getLinePointer (y));
                auto u = turn.u (span.getStart(), y), v = turn.v (span.getStart(), y);

                for (int x = span.getStart(); x < span.getEnd(); ++x, u += du, v += dv)
                {
                    const auto ix = (int) (u >> fractionBits), iy = (int) (v >> fractionBits);
                    const auto fx = (juce::uint32) ((u >> (fractionBits - 8)) & 255);
                    const auto fy = (juce::uint32) ((v >> (fractionBits - 8)) & 255);
                    juce::uint32 a, b, c, d;

                    if (ix >= 0 && iy >= 0 && ix + 1 < src.width && iy + 1 < src.height)
                    {
                        const auto* top = reinterpret_cast<const juce::uint32*> (src.getPixelPointer (ix, iy));
                        const auto* bottom = reinterpret_cast<const juce::uint32*> (src.getPixelPointer (ix, iy + 1));
                        a = top[0], b = top[1], c = bottom[0], d = bottom[1];
                    }
                    else
                    {
                        a = texel (src, ix, iy), b = texel (src, ix + 1, iy), c = texel (src, ix, iy + 1), d = texel (src, ix + 1, iy + 1);
                    }

                    if ((a | b | c | d) != 0)
                    {
                        const auto sample = bilinear (a, b, c, d, fx, fy);
                        line[x].blend (*reinterpret_cast<const juce::PixelARGB*> (&sample));
                    }
                }
            }
        }
    }
}
} // namespace pellux

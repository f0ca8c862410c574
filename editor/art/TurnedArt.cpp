/*
 * Resamples art through the inverse of the turn, one dest row at a time, in fixed point. For each
 * row renderTurned() finds the span inside the inscribed disc, clears both sides of it, computes
 * the art position of the span's first pixel in floating point and then adds a constant step per
 * pixel. Where all four neighbours lie inside the art they are read directly; elsewhere texel()
 * supplies them. dest is opened write-only, so each path has to write whole rows, including the
 * transparent parts.
 */
#include "editor/art/TurnedArt.h"

#include <cmath>
#include <cstring>

namespace pellux
{
namespace
{
// 16.16 fixed point.
constexpr int fractionBits = 16;
constexpr int one = 1 << fractionBits;

// Positions outside the art read as transparent, so samples on its border fade out instead of
// reading past the bitmap.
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
    // Halfway between pixels, fx = fy = 128 gives four weights of 64, which sum to 256. A
    // channel's total is then at most 255 * 256 = 65280, which still fits its 16-bit lane.
    const auto wa = ((256 - fx) * (256 - fy)) >> 8, wb = (fx * (256 - fy)) >> 8;
    const auto wc = ((256 - fx) * fy) >> 8, wd = (fx * fy) >> 8;
    constexpr juce::uint32 lanes = 0x00ff00ffu;

    const auto even = (a & lanes) * wa + (b & lanes) * wb + (c & lanes) * wc + (d & lanes) * wd;
    const auto odd = ((a >> 8) & lanes) * wa + ((b >> 8) & lanes) * wb + ((c >> 8) & lanes) * wc + ((d >> 8) & lanes) * wd;
    return ((even >> 8) & lanes) | (((odd >> 8) & lanes) << 8);
}
} // namespace

void renderTurned (const juce::Image& art, float angleDegrees, juce::Image& dest)
{
    const int side = dest.getWidth();
    jassert (dest.getHeight() == side && dest.getFormat() == juce::Image::ARGB);

    const juce::Image::BitmapData out (dest, juce::Image::BitmapData::writeOnly);

    // Unusable art still leaves a defined result, a fully transparent dest. Pixels are read as
    // 32-bit ARGB below, so other formats end here too.
    if (! art.isValid() || art.getFormat() != juce::Image::ARGB || art.getWidth() < 1 || side < 1)
    {
        for (int y = 0; y < side; ++y)
            std::memset (out.getLinePointer (y), 0, (size_t) side * 4);
        return;
    }

    const juce::Image::BitmapData src (art, juce::Image::BitmapData::readOnly);
    const auto radians = (double) angleDegrees * 0.017453292;
    const auto perPixel = (double) art.getWidth() / side; // art pixels per dest pixel
    // Scaling the sine and cosine folds turn and resize into one step: 200-pixel art in a
    // 100-pixel dest at 0 degrees gives c = 2 and s = 0, two art pixels per dest pixel.
    const auto c = std::cos (radians) * perPixel, s = std::sin (radians) * perPixel;
    const auto centre = side / 2.0;
    const auto artCentreX = art.getWidth() / 2.0, artCentreY = art.getHeight() / 2.0;
    const auto radius = side / 2.0;

    // Pixel centres are sampled: dest (x + 0.5, y + 0.5) maps back through the inverse turn to the art,
    // whose pixel i covers [i, i + 1); the bilinear taps sit half a pixel lower.
    for (int y = 0; y < side; ++y)
    {
        auto* line = reinterpret_cast<juce::uint32*> (out.getLinePointer (y));
        const auto dy = y + 0.5 - centre;
        // The span holds the pixels whose centres lie in the disc. With side 4 and y = 0, dy is
        // -1.5 and halfChord about 1.32, so first is 1, last is 3 and pixels 1 and 2 are drawn.
        const auto halfChord = std::sqrt (juce::jmax (0.0, radius * radius - dy * dy));
        const auto first = juce::jlimit (0, side, (int) std::ceil (centre - halfChord - 0.5));
        const auto last = juce::jlimit (0, side, (int) std::floor (centre + halfChord - 0.5) + 1);

        std::memset (line, 0, (size_t) first * 4);
        std::memset (line + last, 0, (size_t) (side - last) * 4);

        const auto dx = first + 0.5 - centre;
        // Starting afresh on each row keeps the rounding error of the steps from building up
        // beyond one row. Unturned at equal size, u comes out as exactly x, the fraction is 0 and
        // the art is copied unchanged.
        auto u = (juce::int64) std::llround ((artCentreX + dx * c + dy * s - 0.5) * one);
        auto v = (juce::int64) std::llround ((artCentreY - dx * s + dy * c - 0.5) * one);
        const auto du = (juce::int64) std::llround (c * one), dv = (juce::int64) std::llround (-s * one);

        for (int x = first; x < last; ++x, u += du, v += dv)
        {
            // The shift rounds down for negative positions as well: u at -0.25 gives ix = -1 and
            // fx = 192, a blend of the transparent outside and pixel 0. A cast towards zero would
            // pick the wrong neighbours.
            const auto ix = (int) (u >> fractionBits), iy = (int) (v >> fractionBits);
            const auto fx = (juce::uint32) ((u >> (fractionBits - 8)) & 255), fy = (juce::uint32) ((v >> (fractionBits - 8)) & 255);

            if (ix >= 0 && iy >= 0 && ix + 1 < src.width && iy + 1 < src.height)
            {
                const auto* top = reinterpret_cast<const juce::uint32*> (src.getPixelPointer (ix, iy));
                const auto* bottom = reinterpret_cast<const juce::uint32*> (src.getPixelPointer (ix, iy + 1));

                // Four transparent neighbours can only blend to 0, so the multiplications are
                // skipped.
                if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0)
                    line[x] = 0;
                else
                    line[x] = bilinear (top[0], top[1], bottom[0], bottom[1], fx, fy);
            }
            else
            {
                line[x] = bilinear (texel (src, ix, iy), texel (src, ix + 1, iy), texel (src, ix, iy + 1),
                                    texel (src, ix + 1, iy + 1), fx, fy);
            }
        }
    }
}
} // namespace pellux

/*
 * Filters the pixels of a juce::Image in place with a soft blur, random grain and a screen blend
 * of a second picture. The blur unpacks one channel at a time into a float plane, runs boxLine
 * over its rows and columns, then writes the channel back rounded. The other two go pixel by pixel
 * and keep no state of their own.
 */
#include "ImageFilters.h"

#include <vector>

namespace pellux::roomart
{
namespace
{
    // One box pass along a line of values with a running sum; three passes approximate a Gaussian.
    void boxLine (float* data, int count, int stride, int radius, std::vector<float>& scratch)
    {
        // Results go to scratch first, because the running sum still subtracts original values up
        // to radius places behind i.
        scratch.resize ((size_t) count);
        const float scale = 1.0f / (float) (2 * radius + 1);
        float sum = 0.0f;
        // Places beyond either end repeat the edge value. With radius 1 and values 10, 20, 30 the
        // sum starts at 10 + 10 + 20 = 40, then becomes 60 and 80, giving 13.3, 20 and 26.7.
        for (int i = -radius; i <= radius; ++i)
            sum += data[juce::jlimit (0, count - 1, i) * stride];
        for (int i = 0; i < count; ++i)
        {
            scratch[(size_t) i] = sum * scale;
            sum += data[juce::jmin (count - 1, i + radius + 1) * stride] - data[juce::jmax (0, i - radius) * stride];
        }
        for (int i = 0; i < count; ++i)
            data[i * stride] = scratch[(size_t) i];
    }
}

void blurImage (juce::Image& image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.getWidth(), h = image.getHeight();
    juce::Image::BitmapData bits (image, juce::Image::BitmapData::readWrite);
    const int channels = bits.pixelStride;
    std::vector<float> plane ((size_t) (w * h)), scratch;

    for (int c = 0; c < channels; ++c)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                plane[(size_t) (y * w + x)] = bits.getPixelPointer (x, y)[c];

        // Each pass spreads a pixel by radius both ways, so three passes reach 12 pixels for a
        // radius of 4.
        for (int pass = 0; pass < 3; ++pass)
        {
            for (int y = 0; y < h; ++y)
                boxLine (plane.data() + y * w, w, 1, radius, scratch);
            for (int x = 0; x < w; ++x)
                boxLine (plane.data() + x, h, w, radius, scratch);
        }

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bits.getPixelPointer (x, y)[c] = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (plane[(size_t) (y * w + x)]));
    }
}

void addGrain (juce::Image& image, juce::Random& random, float amount)
{
    juce::Image::BitmapData bits (image, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < bits.height; ++y)
        for (int x = 0; x < bits.width; ++x)
        {
            auto* p = bits.getPixelPointer (x, y);
            // Two uniform draws give a triangular spread between -amount and amount, densest near
            // zero. The pixel's channels share n, so the grain changes brightness more than hue.
            const float n = (random.nextFloat() + random.nextFloat() - 1.0f) * amount;
            for (int c = 0; c < juce::jmin (3, bits.pixelStride); ++c)
            {
                const float v = p[c];
                // Grain is strongest in the mid-tones, as on film.
                const float weight = 0.6f + 0.4f * (1.0f - std::abs (v - 128.0f) / 128.0f);
                p[c] = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (v + n * weight));
            }
        }
}

// The light image must be at least as large as target, since both are read at the same x and y.
// Pixels of target come out opaque.
void addLight (juce::Image& target, const juce::Image& light)
{
    juce::Image::BitmapData dst (target, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData src (light, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x)
        {
            const auto add = src.getPixelColour (x, y); // premultiplied light on black
            const auto base = dst.getPixelColour (x, y);
            auto screen = [] (juce::uint8 a, juce::uint8 b)
            {
                // 200 and 100 give 255 - 55 * 155 / 255 = 222, where a plain sum would pass 255.
                // Zero light returns the other value unchanged.
                return (juce::uint8) (255 - ((255 - a) * (255 - b)) / 255);
            };
            const float alpha = add.getFloatAlpha();
            const auto lit = juce::Colour (screen (base.getRed(), (juce::uint8) (add.getRed() * alpha)),
                                           screen (base.getGreen(), (juce::uint8) (add.getGreen() * alpha)),
                                           screen (base.getBlue(), (juce::uint8) (add.getBlue() * alpha)));
            dst.setPixelColour (x, y, lit);
        }
}
} // namespace pellux::roomart

/*
 * Checks pellux::renderTurned in two ways. Most of the comparison turns the same generated art
 * once with it and once with the framework's transformed draw, then takes the largest channel
 * difference inside the disc. The other tests probe single pixels for the direction of the turn,
 * the cleared corners and the result for null art.
 */
#include "editor/art/TurnedArt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Art with a distinct, smoothly varying colour everywhere and a bright spot above its centre.
juce::Image patternArt (int side)
{
    // Starts fully transparent; the loop then sets every pixel, with an alpha from 160 to 223, so
    // blending of translucent art is tested too.
    juce::Image art (juce::Image::ARGB, side, side, true);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            art.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 255 / side), (juce::uint8) (y * 255 / side), 90,
                                                (juce::uint8) (160 + (x + y) % 64)));

    // With a side of 200 the spot is 12 pixels wide and centred on (100, 30), 70 pixels above the
    // middle.
    juce::Graphics g (art);
    g.setColour (juce::Colours::white);
    g.fillEllipse ((float) side / 2 - 6, (float) side * 0.15f - 6, 12, 12);
    return art;
}

juce::Image turned (const juce::Image& art, float angle, int side)
{
    juce::Image dest (juce::Image::ARGB, side, side, true);
    pellux::renderTurned (art, angle, dest);
    return dest;
}

// The framework's rotated draw of the same art, as the blades would draw it without the shortcut.
juce::Image turnedByFramework (const juce::Image& art, float angle, int side)
{
    juce::Image dest (juce::Image::ARGB, side, side, true);
    juce::Graphics g (dest);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // The scale comes first, so the pivot is in destination pixels: art of 240 drawn at 171 turns
    // about (85.5, 85.5). The factor turns degrees into radians.
    g.drawImageTransformed (art, juce::AffineTransform::scale ((float) side / (float) art.getWidth())
                                     .rotated (angle * 0.017453292f, (float) side / 2, (float) side / 2));
    return dest;
}

// Both images must have the same square size, as only the width of the first is read.
int largestDifferenceInsideTheDisc (const juce::Image& a, const juce::Image& b)
{
    const auto side = a.getWidth();
    const auto radius = side / 2.0 - 2; // the disc's rim is anti-aliased differently
    int largest = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            // Measures from pixel centres, hence the 0.5. At a side of 240 the radius is 118, and
            // pixel (0, 0), about 169 away, is skipped.
            if (std::hypot (x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) > radius)
                continue;
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = std::max ({ largest, std::abs (p.getAlpha() - q.getAlpha()), std::abs (p.getRed() - q.getRed()),
                                  std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) });
        }
    return largest;
}

class TurnedArt : public testing::TestWithParam<float>
{
};

TEST_P (TurnedArt, MatchesTheFrameworksRotatedDraw)
{
    const auto art = patternArt (240);
    // 240 keeps the art's size; 171 shrinks it and, being odd, puts the pivot in the middle of a
    // pixel.
    for (const int side : { 240, 171 })
        EXPECT_LE (largestDifferenceInsideTheDisc (turned (art, GetParam(), side), turnedByFramework (art, GetParam(), side)), 6)
            << GetParam() << " degrees at " << side;
}

INSTANTIATE_TEST_SUITE_P (Angles, TurnedArt, testing::Values (0.0f, 17.5f, 90.0f, 200.0f, 359.99f));

TEST (TurnedArtDirection, APositiveAngleTurnsClockwise)
{
    // A clockwise quarter turn carries the spot from (100, 30) to (170, 100).
    const auto out = turned (patternArt (200), 90.0f, 200);
    // The spot above the centre ends up right of it.
    EXPECT_GT (out.getPixelAt (170, 100).getBrightness(), 0.95f);
    // This pixel comes from (100, 170) in the art, whose strongest channel is green at 216, a
    // brightness of about 0.85. A turn the other way would put the white spot here.
    EXPECT_LT (out.getPixelAt (30, 100).getBrightness(), 0.9f);
}

TEST (TurnedArtDisc, OnlyTheInscribedDiscIsDrawn)
{
    auto dest = juce::Image (juce::Image::ARGB, 100, 100, true);
    // The red fill makes pixels that the call leaves untouched show up as opaque.
    dest.clear (dest.getBounds(), juce::Colours::red);
    pellux::renderTurned (patternArt (100), 45.0f, dest);
    EXPECT_EQ (dest.getPixelAt (0, 0).getAlpha(), 0) << "a corner is cleared, not left as it was";
    // About 62 pixels from the centre, so outside the inscribed radius of 50 though well away from
    // the corner itself.
    EXPECT_EQ (dest.getPixelAt (95, 8).getAlpha(), 0);
    EXPECT_GT (dest.getPixelAt (50, 50).getAlpha(), 0);
}

TEST (TurnedArtDisc, MissingArtClearsThePicture)
{
    auto dest = juce::Image (juce::Image::ARGB, 40, 40, true);
    dest.clear (dest.getBounds(), juce::Colours::red);
    pellux::renderTurned ({}, 10.0f, dest);
    EXPECT_EQ (dest.getPixelAt (20, 20).getAlpha(), 0);
}
} // namespace

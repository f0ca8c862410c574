#include "editor/art/TurnedArt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const juce::Colour background { 0xff203040 };

// Art with a distinct, smoothly varying colour and alpha everywhere and a bright spot above its centre.
juce::Image patternArt (int side)
{
    juce::Image art (juce::Image::ARGB, side, side, true);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            art.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 255 / side), (juce::uint8) (y * 255 / side), 90,
                                                (juce::uint8) (160 + (x + y) % 64)));

    juce::Graphics g (art);
    g.setColour (juce::Colours::white);
    g.fillEllipse ((float) side / 2 - 6, (float) side * 0.15f - 6, 12, 12);
    return art;
}

juce::Image backgroundOf (int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    image.clear (image.getBounds(), background);
    return image;
}

struct Disc
{
    int width, height;
    float diameter;
    juce::Point<float> centre;
};

juce::Image turned (const juce::Image& art, float angle, const Disc& disc)
{
    auto dest = backgroundOf (disc.width, disc.height);
    pellux::blendTurned (art, angle, disc.diameter, disc.centre, dest);
    return dest;
}

// The framework's rotated draw of the same art, as the blades would draw it without the shortcut.
juce::Image turnedByFramework (const juce::Image& art, float angle, const Disc& disc)
{
    auto dest = backgroundOf (disc.width, disc.height);
    juce::Graphics g (dest);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImageTransformed (art, juce::AffineTransform::scale (disc.diameter / (float) art.getWidth())
                                     .rotated (angle * 0.017453292f, disc.diameter / 2, disc.diameter / 2)
                                     .translated (disc.centre.x - disc.diameter / 2, disc.centre.y - disc.diameter / 2));
    return dest;
}

int largestDifferenceInside (const juce::Image& a, const juce::Image& b, const Disc& disc)
{
    const auto radius = disc.diameter / 2.0 - 2; // the disc's rim is anti-aliased differently
    int largest = 0;
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x)
        {
            if (std::hypot (x + 0.5 - disc.centre.x, y + 0.5 - disc.centre.y) > radius)
                continue;
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = std::max ({ largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()) });
        }
    return largest;
}

class TurnedArt : public testing::TestWithParam<float>
{
};

// Whole-pixel and in-between centres, a disc filling its square and one smaller than the art.
TEST_P (TurnedArt, MatchesTheFrameworksRotatedDraw)
{
    const auto art = patternArt (240);
    for (const auto& disc : { Disc { 240, 240, 240.0f, { 120.0f, 120.0f } }, Disc { 200, 190, 171.3f, { 97.25f, 101.5f } } })
        EXPECT_LE (largestDifferenceInside (turned (art, GetParam(), disc), turnedByFramework (art, GetParam(), disc), disc), 6)
            << GetParam() << " degrees, diameter " << disc.diameter;
}

INSTANTIATE_TEST_SUITE_P (Angles, TurnedArt, testing::Values (0.0f, 17.5f, 90.0f, 200.0f, 359.99f));

TEST (TurnedArtDirection, APositiveAngleTurnsClockwise)
{
    const auto out = turned (patternArt (200), 90.0f, { 200, 200, 200.0f, { 100.0f, 100.0f } });
    // The spot above the centre ends up right of it.
    EXPECT_GT (out.getPixelAt (170, 100).getBrightness(), 0.95f);
    EXPECT_LT (out.getPixelAt (30, 100).getBrightness(), 0.9f);
}

TEST (TurnedArtDisc, OnlyTheDiscIsTouched)
{
    const auto out = turned (patternArt (100), 45.0f, { 120, 100, 100.0f, { 50.0f, 50.0f } });
    EXPECT_EQ (out.getPixelAt (2, 2), background) << "a corner of the square";
    EXPECT_EQ (out.getPixelAt (110, 50), background) << "beside the disc";
    EXPECT_NE (out.getPixelAt (50, 50), background);
}

TEST (TurnedArtDisc, MissingArtLeavesThePictureAlone)
{
    const auto out = turned ({}, 10.0f, { 40, 40, 40.0f, { 20.0f, 20.0f } });
    EXPECT_EQ (out.getPixelAt (20, 20), background);
}
} // namespace

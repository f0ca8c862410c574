/*
 * Checks how artwork is shrunk by repeated halving, first through reducedByHalving and then
 * through ReducedArt, which keeps the last result. The size table fixes when halving stops, the
 * pixel tests fix how colours and transparency are averaged, and the last test fixes when the kept
 * copy is made again.
 */
#include "editor/art/ReducedArt.h"

#include <gtest/gtest.h>

namespace
{
// The pixels are opaque, and each 2 by 2 block holds two white and two black ones, so a true
// average is mid grey everywhere.
juce::Image checkerboard (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelAt (x, y, (x + y) % 2 == 0 ? juce::Colours::white : juce::Colours::black);
    return image;
}

struct HalvingCase
{
    int sourceW, sourceH, targetW, targetH, expectedW, expectedH;
};

class Halving : public testing::TestWithParam<HalvingCase>
{
};

// Halving goes on while the next size would still cover the target in both directions.
TEST_P (Halving, StopsAtTheSmallestSizeStillCoveringTheTarget)
{
    const auto c = GetParam();
    const auto reduced = pellux::reducedByHalving (checkerboard (c.sourceW, c.sourceH), c.targetW, c.targetH);
    EXPECT_EQ (reduced.getWidth(), c.expectedW);
    EXPECT_EQ (reduced.getHeight(), c.expectedH);
}

// 200 goes to 100 and 50, and stops because 25 would not cover 40. A target of 51 stops at 100,
// and one of 300 leaves the source as it is, not enlarged. In the 960 by 480 case the height
// decides, as 120 would not cover 200. Odd sizes round down: 1254, 627, 313, 156.
INSTANTIATE_TEST_SUITE_P (Sizes, Halving,
                          testing::Values (HalvingCase { 200, 200, 40, 40, 50, 50 },
                                           HalvingCase { 200, 200, 50, 50, 50, 50 },
                                           HalvingCase { 200, 200, 51, 51, 100, 100 },
                                           HalvingCase { 200, 200, 300, 300, 200, 200 },
                                           HalvingCase { 960, 480, 40, 200, 480, 240 },
                                           HalvingCase { 1254, 1254, 100, 100, 156, 156 }));

TEST (Halving, AveragesEveryPixelSoAFinePatternTurnsGrey)
{
    const auto reduced = pellux::reducedByHalving (checkerboard (64, 64), 16, 16);
    ASSERT_EQ (reduced.getWidth(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const auto c = reduced.getPixelAt (x, y);
            // The mean of 0 and 255 is 127.5, so rounding either way is accepted. Picking single
            // pixels instead of averaging would give pure black or white.
            EXPECT_NEAR (c.getRed(), 128, 1);
            EXPECT_EQ (c.getAlpha(), 255);
        }
}

TEST (Halving, KeepsTransparentEdgesFreeOfDarkFringes)
{
    // A white dot on transparency: the halved edge is half-transparent white, not grey.
    juce::Image image (juce::Image::ARGB, 4, 4, true);
    image.setPixelAt (0, 0, juce::Colours::white);
    image.setPixelAt (1, 0, juce::Colours::white);
    // The top left block has two opaque and two clear pixels, so alpha halves to about 128. Red
    // stays near 255 only if colour is weighted by alpha; a plain average would halve it too.
    const auto reduced = pellux::reducedByHalving (image, 2, 2);
    const auto c = reduced.getPixelAt (0, 0);
    EXPECT_NEAR (c.getAlpha(), 128, 1);
    EXPECT_GE (c.getRed(), 250);
}

TEST (Halving, AnInvalidSourceOrEmptyTargetGivesNoArt)
{
    EXPECT_FALSE (pellux::reducedByHalving (juce::Image(), 10, 10).isValid());
    EXPECT_FALSE (pellux::reducedByHalving (checkerboard (8, 8), 0, 4).isValid());
}

TEST (ReducedArt, RemakesItsCopyOnlyWhenTheArtOrTheSizeChanges)
{
    pellux::ReducedArt art;
    const auto source = checkerboard (128, 128);
    const auto first = art.forSize (source, 30.0f, 30.0f);
    EXPECT_EQ (first.getWidth(), 32);
    // Comparing JUCE images tells whether they share the same pixel data, not whether they look
    // alike, so this shows that the kept copy was returned.
    EXPECT_TRUE (art.forSize (source, 30.0f, 30.0f) == first);

    EXPECT_FALSE (art.forSize (source, 70.0f, 70.0f) == first);
    EXPECT_EQ (art.forSize (source, 70.0f, 70.0f).getWidth(), 128);

    const auto forSource = art.forSize (source, 20.0f, 20.0f);
    // Looks the same as source but is a separate image, so it must lead to a new copy.
    const auto other = checkerboard (128, 128);
    EXPECT_FALSE (art.forSize (other, 20.0f, 20.0f) == forSource);
}
} // namespace

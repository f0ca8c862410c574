/*
 * Paints the face twice for one look, scale and blade angle, and bounds how far the pictures
 * differ inside the blade square. The first picture comes from the face's own paint call; the
 * second is built from backdrop, blade art and front in that order. The look goes into the state
 * before the face is opened, so the face starts with it.
 */
#include "FaceRig.h"

#include "editor/art/ReducedArt.h"
#include "processor/StateKeys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Difference
{
    double mean = 0;       // per channel
    double farShare = 0;   // share of pixels with a channel off by more than 24
};

// The area must hold at least one pixel and lie within both images, since both sums are divided by
// the pixel count. A pixel off by 30 in red alone adds 10 to the mean's sum and counts as one far
// pixel.
Difference differenceWithin (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    Difference d;
    int pixels = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const int diffs[] = { std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()) };
            d.mean += (diffs[0] + diffs[1] + diffs[2]) / 3.0;
            d.farShare += std::max ({ diffs[0], diffs[1], diffs[2] }) > 24 ? 1 : 0;
            ++pixels;
        }
    d.mean /= pixels;
    d.farShare /= pixels;
    return d;
}

struct PaintCase
{
    const char* look;
    float scale;
    float angle;
};

class FacePicture : public pellux::test::FaceRig, public testing::WithParamInterface<PaintCase>
{
};

// The face caches its picture and its front and composes the turning blades between them. Drawn
// without any of that, layer on layer at the same scale, the device must look the same.
TEST_P (FacePicture, CachedAndComposedLooksLikeEveryLayerDrawnInTurn)
{
    const auto& c = GetParam();
    processor.setStateProperty (pellux::StateKeys::brelo, c.look);
    auto& face = openFace();
    face.blades.angle = c.angle;

    // Rounded to whole pixels: at scale 0.437 the 860 by 981 face becomes 376 by 429.
    const auto width = juce::roundToInt (860 * c.scale), height = juce::roundToInt (981 * c.scale);
    juce::Image shown (juce::Image::RGB, width, height, true);
    {
        juce::Graphics g (shown);
        g.addTransform (juce::AffineTransform::scale (c.scale));
        face.paintEntireComponent (g, false);
    }

    juce::Image layered (juce::Image::RGB, width, height, true);
    {
        juce::Graphics g (layered);
        g.addTransform (juce::AffineTransform::scale (c.scale));
        face.paintBackdrop (g);
        {
            // The shifted origin must be undone before the front is painted, as the front is drawn
            // in face coordinates.
            const juce::Graphics::ScopedSaveState saved (g);
            const auto side = (float) face.blades.getWidth();
            const auto art = pellux::reducedByHalving (*face.blades.bladeImage, juce::roundToInt (side * c.scale),
                                                       juce::roundToInt (side * c.scale));
            g.setOrigin (face.blades.getPosition());
            g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
            // Scales by the art's real width, whatever the reduction returned, then turns about
            // the square's centre. The factor turns degrees into radians: 37.5 becomes about
            // 0.654.
            g.drawImageTransformed (art, juce::AffineTransform::scale (side / (float) art.getWidth())
                                             .rotated (c.angle * 0.017453292f, side / 2, side / 2));
        }
        face.paintFront (g);
    }

    // Inside the blade square but clear of its rim, and of the controls that overlap it.
    const auto square = (face.blades.getBounds().toFloat() * c.scale).reduced (2).getSmallestIntegerContainer();
    const auto d = differenceWithin (shown, layered, square);
    EXPECT_LT (d.mean, 1.5) << c.look << " at " << c.scale;
    // For the classic look at scale 1 the square is 455 by 455, so at most 1035 pixels may be far
    // off.
    EXPECT_LT (d.farShare, 0.005) << c.look << " at " << c.scale;
}

INSTANTIATE_TEST_SUITE_P (LooksAndScales, FacePicture,
                          testing::Values (PaintCase { "classic", 1.0f, 0.0f }, PaintCase { "classic", 0.85f, 37.5f },
                                           PaintCase { "urushi", 1.5f, 200.0f }, PaintCase { "urushi", 0.437f, 91.0f }));
} // namespace

/*
 * Renders panel and header knobs into images and probes pixels where the pointer, value arc, art
 * and caption should be. The pointer is given a magenta that is easy to tell apart, and probe
 * positions are computed from the knob's value as an angle around its centre. Values are set from
 * the host side through the rig, so a knob has to follow its parameter before it is drawn. Art is
 * handed over by address, so the image has to outlive the knob, and several tests check that
 * drawing leaves it unchanged.
 */
#include "editor/controls/HeaderKnob.h"
#include "editor/controls/PanelKnob.h"
#include "editor/looks/LookStore.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace pellux::test;

const juce::Colour probeColour (0xffff00ff);

// The limits leave room for smoothed edges, where the pointer mixes with what lies beneath it.
bool isProbeColour (juce::Colour c)
{
    return c.getRed() > 190 && c.getGreen() < 90 && c.getBlue() > 190;
}

// Value 0 points to -135 degrees, 0.5 straight up at 0 and 1 to 135 degrees.
float angleOf (float value)
{
    return juce::degreesToRadians (value * 270.0f - 135.0f);
}

// Angle 0 is up and positive angles turn clockwise. The cosine is negated because y grows
// downwards in an image. Half a pixel is taken off because pixel n has its centre at n + 0.5. With
// centre 50, 60, radius 20 and 135 degrees the point is 64.14, 74.14, which reads pixel 64, 74.
juce::Colour pixelAtAngle (const juce::Image& image, juce::Point<float> centre, float radius, float angle)
{
    const auto p = centre + juce::Point<float> (radius * std::sin (angle), -radius * std::cos (angle));
    return image.getPixelAt (juce::roundToInt (p.x - 0.5f), juce::roundToInt (p.y - 0.5f));
}

// The mean saturation and alpha of the pixels that carry art.
struct Colourfulness
{
    float saturation = 0.0f, alpha = 0.0f;
};

Colourfulness colourfulness (const juce::Image& image)
{
    Colourfulness sum;
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            // Nearly transparent pixels are left out, or the empty corners would pull both means
            // down. An image without art returns zeros instead of dividing by zero.
            if (c.getAlpha() < 8)
                continue;
            sum.saturation += c.getSaturation();
            sum.alpha += c.getFloatAlpha();
            ++n;
        }
    if (n > 0)
    {
        sum.saturation /= (float) n;
        sum.alpha /= (float) n;
    }
    return sum;
}

struct LookCase
{
    int look; // 0 classic, else the first look of the list
    float scale;
};

// Returns a reference into the shared store, not a copy, because the knobs are given the address
// of the image.
const juce::Image& amberArt (int look)
{
    return pellux::LookStore::getShared().loadLook (look).knobAmb;
}

class PanelKnobPaint : public testing::TestWithParam<LookCase>
{
};

TEST_P (PanelKnobPaint, ThePointerTurnsThroughTwoHundredSeventyDegrees)
{
    const auto& c = GetParam();
    ControlRig rig;
    pellux::PanelKnob knob (rig.processor, "sat", "SAT", 0, &amberArt (c.look), probeColour);
    knob.setBounds (0, 0, 100, 120); // not square: the drawing sits in the centred square

    const float values[] = { 0.0f, 0.5f, 1.0f };
    // The middle of the 100 by 120 knob. Its drawing is 100 wide, so a radius of 20 is 0.2 of the
    // side and falls on the pointer line.
    const juce::Point<float> centre (50.0f * c.scale, 60.0f * c.scale);
    for (const auto v : values)
    {
        rig.setFromHost ("sat", v);
        const auto image = snapshot (knob, c.scale);
        // Each drawing is probed at all three angles, so a pointer that stays put or is drawn
        // twice fails as well.
        for (const auto other : values)
            EXPECT_EQ (isProbeColour (pixelAtAngle (image, centre, 20.0f * c.scale, angleOf (other))), other == v)
                << "value " << v << " probed at " << other;
        // The line runs from 0.07 to 0.33 of the side: nothing of it at the centre or beyond 0.4.
        EXPECT_FALSE (isProbeColour (pixelAtAngle (image, centre, 2.0f * c.scale, angleOf (v))));
        EXPECT_FALSE (isProbeColour (pixelAtAngle (image, centre, 40.0f * c.scale, angleOf (v))));
    }
}

TEST_P (PanelKnobPaint, ADisabledKnobIsGreyAndFadedAndLeavesTheStoresArtAlone)
{
    const auto& c = GetParam();
    ControlRig rig;
    const auto& art = amberArt (c.look);
    // The hash is taken before the knob first draws, so it would reveal a greying done in the
    // store's image instead of in a copy.
    const auto before = pixelHash (art);
    pellux::PanelKnob knob (rig.processor, "sat", "SAT", 0, &art, probeColour);
    knob.setBounds (0, 0, 80, 80);
    rig.setFromHost ("sat", 0.5f);

    const auto enabled = colourfulness (snapshot (knob, c.scale));
    knob.setDisabled (true);
    const auto disabledImage = snapshot (knob, c.scale);
    const auto disabled = colourfulness (disabledImage);

    // Checks first that the enabled art has colour at all. With grey art the comparison of
    // saturations would say nothing.
    ASSERT_GT (enabled.saturation, 0.15f);
    EXPECT_LT (disabled.saturation, enabled.saturation * 0.5f);
    EXPECT_LT (disabled.alpha, enabled.alpha * 0.6f);
    EXPECT_EQ (pixelHash (art), before);

    // The pointer keeps its hue at 0.42 of its alpha.
    const auto pointer = pixelAtAngle (disabledImage, { 40.0f * c.scale, 40.0f * c.scale }, 16.0f * c.scale, 0.0f);
    // At value 0.5 the pointer stands straight up, and the probe is 16 of 80 units above the
    // centre. Grey would have equal red and green, so the gap shows that the magenta remains.
    EXPECT_GT (pointer.getRed(), pointer.getGreen() + 40);
}

INSTANTIATE_TEST_SUITE_P (Looks, PanelKnobPaint,
                          testing::Values (LookCase { 0, 1.0f }, LookCase { 0, 1.5f }, LookCase { 1, 0.85f }));

TEST (PanelKnobPaint, ALookChangeWhileDisabledGreysTheNewArt)
{
    ControlRig rig;
    const auto red = solidArt (64, 64, juce::Colours::red);
    const auto white = solidArt (64, 64, juce::Colours::white);
    pellux::PanelKnob knob (rig.processor, "sat", "SAT", 0, &red, probeColour);
    knob.setBounds (0, 0, 64, 64);
    knob.setDisabled (true);
    // Drawing once while disabled gives the knob a reason to prepare grey art from red. If that
    // result were kept after setArt, the second image would show the same grey.
    const auto first = snapshot (knob).getPixelAt (8, 32);

    knob.setArt (&white, probeColour);
    const auto second = snapshot (knob).getPixelAt (8, 32);

    // Red and white desaturate to different greys, each at 0.42 opacity.
    EXPECT_NEAR (first.getFloatAlpha(), 0.42f, 0.02f);
    EXPECT_NEAR (second.getFloatAlpha(), 0.42f, 0.02f);
    EXPECT_LT (first.getSaturation(), 0.05f);
    EXPECT_LT (second.getSaturation(), 0.05f);
    EXPECT_NE (first.getRed(), second.getRed());
    // The caller's image must still be red, so the greying has to happen elsewhere.
    EXPECT_EQ (red.getPixelAt (8, 32), juce::Colours::red);
}

TEST (PanelKnobPaint, ArtThatFailedToDecodeDrawsOnlyThePointer)
{
    ControlRig rig;
    // A null image behind a valid address, which is what the knob gets when art could not be
    // decoded.
    const juce::Image nothing;
    pellux::PanelKnob knob (rig.processor, "sat", "SAT", 0, &nothing, probeColour);
    knob.setBounds (0, 0, 60, 60);
    for (const bool disabled : { false, true })
    {
        knob.setDisabled (disabled);
        const auto image = snapshot (knob);
        EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), 0);
        // The knob keeps the parameter's default value here, so the angle is taken from the knob
        // itself.
        EXPECT_TRUE (isProbeColour (pixelAtAngle (image, { 30.0f, 30.0f }, 12.0f, angleOf (knob.getValue()))));
    }
}

TEST (PanelKnobPaint, BigArtDrawnSmallIsAveragedNotAliased)
{
    // A one-pixel checkerboard 256 wide drawn 40 wide: sampled, it stays black and white; averaged
    // down, it is an even grey.
    juce::Image checker (juce::Image::ARGB, 256, 256, true);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            checker.setPixelAt (x, y, (x + y) % 2 == 0 ? juce::Colours::white : juce::Colours::black);

    ControlRig rig;
    // A transparent pointer leaves the checkerboard as the only thing drawn.
    pellux::PanelKnob knob (rig.processor, "sat", "SAT", 0, &checker, juce::Colours::transparentBlack);
    knob.setBounds (0, 0, 40, 40);
    for (const float scale : { 1.0f, 0.85f })
    {
        const auto image = snapshot (knob, scale);
        for (int y = 4; y < image.getHeight() - 4; y += 3)
            for (int x = 4; x < image.getWidth() - 4; x += 3)
                EXPECT_NEAR (image.getPixelAt (x, y).getRed(), 128, 24) << x << ", " << y << " at " << scale;
    }
}

// The arc's circle has its centre at 29, 30 and passes through radius 26 in the 58 wide header
// knob.
juce::Colour headerArcPixel (const juce::Image& image, float angleDegrees)
{
    return pixelAtAngle (image, { 29.0f, 30.0f }, 26.0f, juce::degreesToRadians (angleDegrees));
}

bool isOrange (juce::Colour c)
{
    return c.getRed() > 180 && c.getGreen() > 80 && c.getGreen() < 160 && c.getBlue() < 60;
}

struct ArcCase
{
    float value;
    bool leftLit, topLit, rightLit;
};

class HeaderKnobArc : public testing::TestWithParam<ArcCase>
{
};

TEST_P (HeaderKnobArc, TheValueArcRunsFromTheLowerLeftToTheValue)
{
    const auto& c = GetParam();
    ControlRig rig;
    pellux::HeaderKnob knob (rig.processor, "width", "WIDTH");
    knob.setBounds (0, 0, 58, 74);
    rig.setFromHost ("width", c.value);

    const auto image = snapshot (knob);
    // The three probes stand for values of about 0.06, 0.5 and 0.94 on the 270 degree sweep. At
    // 0.003 the arc would end near -134 degrees, before the first probe. At 0.5 it ends right at
    // the top.
    EXPECT_EQ (isOrange (headerArcPixel (image, -120.0f)), c.leftLit);
    EXPECT_EQ (isOrange (headerArcPixel (image, 0.0f)), c.topLit);
    EXPECT_EQ (isOrange (headerArcPixel (image, 120.0f)), c.rightLit);
    // The faint track is there wherever the value arc is not.
    EXPECT_GT (headerArcPixel (image, 120.0f).getAlpha(), 20);
}

INSTANTIATE_TEST_SUITE_P (Values, HeaderKnobArc,
                          testing::Values (ArcCase { 0.003f, false, false, false }, ArcCase { 0.5f, true, true, false },
                                           ArcCase { 1.0f, true, true, true }));

TEST (HeaderKnobPaint, DrawsArtPointerAndCaptionWithTheClassicFallbackOrTheLooksArt)
{
    ControlRig rig;
    pellux::HeaderKnob knob (rig.processor, "width", "WIDTH");
    knob.setBounds (0, 0, 58, 74);
    rig.setFromHost ("width", 0.5f);

    const auto& other = pellux::LookStore::getShared().loadLook (1).knobSm;
    // The null pointer selects the classic art. The cast is needed because both list elements must
    // have the same type for the loop.
    for (const auto* art : { static_cast<const juce::Image*> (nullptr), &other })
    {
        knob.setArt (art, probeColour);
        const auto image = snapshot (knob, 1.5f);
        EXPECT_GT (image.getPixelAt (juce::roundToInt (29 * 1.5f), juce::roundToInt (48 * 1.5f)).getAlpha(), 200);
        // The centre line lies at 43.5 in the scaled image, inside pixel 43. Rounding gives 44, so
        // one is taken off.
        EXPECT_TRUE (isProbeColour (image.getPixelAt (juce::roundToInt (29 * 1.5f) - 1, juce::roundToInt (17 * 1.5f))));

        int captionPixels = 0;
        // The caption is looked for below y 58, under the knob's drawing. Counting fairly opaque
        // pixels avoids depending on the exact shapes of the letters.
        for (int y = juce::roundToInt (58 * 1.5f); y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                captionPixels += image.getPixelAt (x, y).getAlpha() > 100 ? 1 : 0;
        EXPECT_GT (captionPixels, 20);
    }
}
} // namespace

namespace
{
TEST (HeaderKnobPaint, ArtThatFailedToDecodeLeavesArcsPointerAndCaption)
{
    ControlRig rig;
    pellux::HeaderKnob knob (rig.processor, "width", "WIDTH");
    knob.setBounds (0, 0, 58, 74);
    rig.setFromHost ("width", 1.0f);
    const juce::Image failed;
    // A valid address with a null image is not the same as a null pointer: it must not bring in
    // the classic art, so the art's area stays empty.
    knob.setArt (&failed, probeColour);

    const auto image = snapshot (knob);
    EXPECT_EQ (image.getPixelAt (12, 40).getAlpha(), 0);               // inside the art's square
    EXPECT_TRUE (isOrange (headerArcPixel (image, 120.0f)));            // the value arc
    EXPECT_TRUE (isProbeColour (pixelAtAngle (image, { 29.0f, 30.0f }, 12.0f, angleOf (1.0f))));
    int captionPixels = 0;
    for (int y = 58; y < 74; ++y)
        for (int x = 0; x < 58; ++x)
            captionPixels += image.getPixelAt (x, y).getAlpha() > 100 ? 1 : 0;
    // Half the limit of the scaled test above, since the caption covers fewer pixels at scale 1.
    EXPECT_GT (captionPixels, 10);
}
} // namespace

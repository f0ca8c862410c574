/*
 * Feeds mouse events straight into an icon button and checks its click, hover and pressed states,
 * then renders it to an image and probes single pixels for shape and colour. Behaviour tests use a
 * 32 by 28 button, while the paint tests use a 32 by 32 one, on which the probe coordinates are
 * based. Switching a button inactive also clears its hover, so the order of hovering and switching
 * decides what a test sees. Expected colours are computed by layering the same translucent colours
 * over the body.
 */
#include "editor/Palette.h"
#include "editor/controls/IconButton.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

// One press and release. With press false the button receives a release that no press came before.
struct ClickCase
{
    bool active;
    bool press;
    juce::Point<float> release;
    bool clicks;
};

class IconButtonClick : public testing::TestWithParam<ClickCase>
{
};

TEST_P (IconButtonClick, FiresOnlyOnAReleaseInsideAfterAPressWhileActive)
{
    const auto& c = GetParam();
    pellux::IconButton button (1);
    button.setBounds (0, 0, 32, 28);
    int clicks = 0;
    button.onClick = [&clicks] { ++clicks; };
    // Set before the press, so an inactive button gets the chance to refuse it.
    button.setActive (c.active);

    if (c.press)
        button.mouseDown (mouseAt (button, { 10.0f, 10.0f }));
    // The last argument is where the press is said to have happened. It is passed even when no
    // press was sent, so the button has to rely on its own pressed state and not on the event.
    button.mouseUp (mouseAt (button, c.release, { 10.0f, 10.0f }));

    EXPECT_EQ (clicks, c.clicks ? 1 : 0);
    EXPECT_FALSE (button.isPressed());
}

// The bounds are half open: on the 32 by 28 button a release at 0, 0 or 31, 27 clicks, while x 32
// or y 28 is already outside. The last two rows cover a release without a press and an inactive
// button.
INSTANTIATE_TEST_SUITE_P (Cases, IconButtonClick,
                          testing::Values (ClickCase { true, true, { 10.0f, 10.0f }, true },
                                           ClickCase { true, true, { 31.0f, 27.0f }, true },
                                           ClickCase { true, true, { 0.0f, 0.0f }, true },
                                           ClickCase { true, true, { 32.0f, 10.0f }, false },
                                           ClickCase { true, true, { 10.0f, 28.0f }, false },
                                           ClickCase { true, true, { -1.0f, 10.0f }, false },
                                           ClickCase { true, false, { 10.0f, 10.0f }, false },
                                           ClickCase { false, true, { 10.0f, 10.0f }, false }));

// No action is assigned here, so the release inside the button must get past the empty callback
// and still clear the pressed state.
TEST (IconButton, AnEmptyClickActionIsSkipped)
{
    pellux::IconButton button (0);
    button.setBounds (0, 0, 32, 28);
    button.mouseDown (mouseAt (button, { 5.0f, 5.0f }));
    button.mouseUp (mouseAt (button, { 5.0f, 5.0f }));
    EXPECT_FALSE (button.isPressed());
}

TEST (IconButton, SwitchedOffItLosesItsHoverAndIgnoresHoverAndPresses)
{
    pellux::IconButton button (2);
    button.setBounds (0, 0, 32, 28);
    button.mouseEnter (mouseAt (button, { 5.0f, 5.0f }));
    ASSERT_TRUE (button.isHovered());

    // The pointer has not left, so no exit event will come to clear the hover. Switching off has
    // to do it.
    button.setActive (false);
    EXPECT_FALSE (button.isHovered());
    button.mouseEnter (mouseAt (button, { 5.0f, 5.0f }));
    button.mouseDown (mouseAt (button, { 5.0f, 5.0f }));
    EXPECT_FALSE (button.isHovered());
    EXPECT_FALSE (button.isPressed());

    button.setActive (true);
    button.mouseEnter (mouseAt (button, { 5.0f, 5.0f }));
    EXPECT_TRUE (button.isHovered());
    button.mouseExit (mouseAt (button, { 40.0f, 5.0f }));
    EXPECT_FALSE (button.isHovered());
}

// Pixels of a 32 x 32 button at scale 2, so the 2.2-wide strokes cover whole pixels.
juce::Colour iconPixel (const juce::Image& image, float boxX, float boxY)
{
    // The icon's box starts 4 units in from the button's top left corner, and the image has two
    // pixels per unit. Box point 12, 8 is therefore read at pixel 32, 24.
    return image.getPixelAt (juce::roundToInt ((4.0f + boxX) * 2.0f), juce::roundToInt ((4.0f + boxY) * 2.0f));
}

bool stroked (juce::Colour c)
{
    // The bare body colour used below, 0xff161b22, has a brightness of about 0.13, so 0.4
    // separates it clearly from a stroke.
    return c.getBrightness() > 0.4f;
}

// A point in the icon's own box coordinates, and whether a stroke is expected there.
struct IconProbe
{
    int icon;
    float x, y;
    bool inked;
};

class IconShape : public testing::TestWithParam<IconProbe>
{
};

TEST_P (IconShape, IsDrawnWhereItsPathRuns)
{
    const auto& c = GetParam();
    pellux::IconButton button (c.icon);
    button.setBounds (0, 0, 32, 32);
    const auto image = snapshot (button, 2.0f);
    EXPECT_EQ (stroked (iconPixel (image, c.x, c.y)), c.inked) << c.icon << " at " << c.x << ", " << c.y;
}

// Icons 2 and 3 mirror each other about x 12, so the probe at 7, 9 becomes 17, 9 and the hook
// moves from 19 to 5. The last row uses a number without a drawing and expects nothing where icon
// 0 has its stem.
INSTANTIATE_TEST_SUITE_P (
    Icons, IconShape,
    testing::Values (IconProbe { 0, 12.0f, 8.0f, true },    // the stem
                     IconProbe { 0, 12.0f, 6.5f, true },    // the ring passes 12 o'clock
                     IconProbe { 0, 5.5f, 13.0f, true },    // and 9 o'clock
                     IconProbe { 0, 18.5f, 13.0f, true },   // and 3 o'clock
                     IconProbe { 0, 12.0f, 19.5f, false },  // its opening faces down
                     IconProbe { 0, 12.0f, 13.0f, false },
                     IconProbe { 1, 5.0f, 12.0f, true },    // the body's left side
                     IconProbe { 1, 19.0f, 12.0f, true },
                     IconProbe { 1, 11.5f, 9.0f, true },    // the shutter's bottom edge
                     IconProbe { 1, 12.0f, 14.0f, true },   // the label's top edge
                     IconProbe { 1, 12.0f, 11.5f, false },
                     IconProbe { 2, 7.0f, 9.0f, true },     // the head points left
                     IconProbe { 2, 19.0f, 16.0f, true },   // the hook turns down on the right
                     IconProbe { 2, 5.0f, 16.0f, false },
                     IconProbe { 2, 12.0f, 21.0f, true },
                     IconProbe { 3, 17.0f, 9.0f, true },
                     IconProbe { 3, 5.0f, 16.0f, true },
                     IconProbe { 3, 19.0f, 16.0f, false },
                     IconProbe { 3, 12.0f, 21.0f, true },
                     IconProbe { 7, 12.0f, 8.0f, false }));

// The outline is given at full strength. The test applies the fade for an inactive button itself.
struct LookProbe
{
    bool lit, hover, active;
    juce::uint32 outline;
};

class IconButtonColours : public testing::TestWithParam<LookProbe>
{
};

TEST_P (IconButtonColours, OutlineAndIconFollowLitHoverAndActive)
{
    const auto& c = GetParam();
    pellux::IconButton button (0);
    button.setBounds (0, 0, 32, 32);
    button.setLit (c.lit);
    if (c.hover)
        button.mouseEnter (mouseAt (button, { 5.0f, 5.0f }));
    // Comes after the hover, since an inactive button would ignore the enter event. Switching off
    // then drops the hover, which is why the hovered inactive row expects the plain outline.
    button.setActive (c.active);
    const auto image = snapshot (button, 2.0f);

    const juce::Colour body (0xff161b22);
    const auto outline = juce::Colour (c.outline).withMultipliedAlpha (c.active ? 1.0f : 0.42f);
    // The left edge at half height of the 64 pixel image. The outline is translucent when
    // inactive, so the expected colour is blended over the body first.
    const auto edge = image.getPixelAt (0, 32);
    const auto expectedEdge = body.overlaidWith (outline);
    EXPECT_NEAR (edge.getRed(), expectedEdge.getRed(), 6);
    EXPECT_NEAR (edge.getGreen(), expectedEdge.getGreen(), 6);
    EXPECT_NEAR (edge.getBlue(), expectedEdge.getBlue(), 6);

    // Lit wins over hover, and hover counts only while the button is active.
    const auto iconColour = c.lit ? pellux::Palette::accentOrange : c.hover && c.active ? juce::Colour (0xffe8edf5) : pellux::Palette::labelGrey;
    // The tint of a lit button lies under the icon at 0.18 in both states. Only the outline and
    // the icon are multiplied by 0.42 when inactive.
    auto under = c.lit ? body.overlaidWith (pellux::Palette::accentOrange.withAlpha (0.18f)) : body;
    const auto expectedIcon = under.overlaidWith (iconColour.withMultipliedAlpha (c.active ? 1.0f : 0.42f));
    // This point lies on the stem of icon 0, so it shows the icon colour and not the body.
    const auto icon = iconPixel (image, 12.0f, 8.0f);
    EXPECT_NEAR (icon.getRed(), expectedIcon.getRed(), 8);
    EXPECT_NEAR (icon.getGreen(), expectedIcon.getGreen(), 8);
    EXPECT_NEAR (icon.getBlue(), expectedIcon.getBlue(), 8);
}

INSTANTIATE_TEST_SUITE_P (States, IconButtonColours,
                          testing::Values (LookProbe { false, false, true, 0xff39424e }, LookProbe { false, true, true, 0xff4a5563 },
                                           LookProbe { true, false, true, 0xff7a4a14 }, LookProbe { true, true, true, 0xff7a4a14 },
                                           LookProbe { false, true, false, 0xff39424e }, LookProbe { true, false, false, 0xff7a4a14 }));

TEST (IconButtonPaint, APressedButtonDarkensItsBody)
{
    pellux::IconButton button (1);
    button.setBounds (0, 0, 32, 32);
    button.mouseDown (mouseAt (button, { 5.0f, 5.0f }));
    // Column 3 lies inside the outline and left of the icon's box, which starts at 4, so the pixel
    // shows the bare body.
    EXPECT_EQ (snapshot (button).getPixelAt (3, 16), juce::Colour (0xff0f1319));
    // Released outside the button: no click is due, but the body must still return to its normal
    // colour.
    button.mouseUp (mouseAt (button, { 40.0f, 5.0f }));
    EXPECT_EQ (snapshot (button).getPixelAt (3, 16), juce::Colour (0xff161b22));
}
} // namespace

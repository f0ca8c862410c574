/*
 * Drives a row of four mode keys with synthetic presses and host parameter changes, then checks
 * the mode parameter, the pressed key, the readout callback, the host gestures, the undo history,
 * the bounds and the painted pixels. KeysRig ties these together: a press goes in through
 * mouseDown, and its effects are read back from the parameter, the gesture log and the recorded
 * readouts. Tests that click call place first, since the click helper works from the keys'
 * position in their parent. The rig starts in mode 2, which several expectations build on.
 */
#include "editor/controls/ModeKeys.h"
#include "editor/looks/LookStore.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

struct KeysRig : ControlRig
{
    KeysRig() : keys (processor), log (parameter ("mode"))
    {
        // Keeps the callbacks in order, so a test can tell one readout from none or from two. The
        // lambda holds this rig's address, so a rig has to stay where it was built.
        keys.readout = [this] (int i) { readouts.push_back (i); };
    }

    // Takes x in the parent's coordinates, the ones place gets its centres in, and subtracts the
    // keys' left edge for mouseDown. With centres from 100 and keys 40 wide the component starts
    // at 80, so parent x 250 arrives as local x 170.
    void clickAtParent (float parentX, float y = 1.0f)
    {
        keys.mouseDown (mouseAt (keys, { parentX - (float) keys.getX(), y }));
    }

    // getValue is normalised to 0..1, so the parameter's own range turns it back into a mode: 2/3
    // gives 2 and 1.0 gives 3. Rounding absorbs the float error of the thirds.
    int mode() { return juce::roundToInt (parameter ("mode").convertFrom0to1 (parameter ("mode").getValue())); }

    pellux::ModeKeys keys;
    GestureLog log;
    std::vector<int> readouts;
    int start = 0;
};

struct KeyClick
{
    float parentX;
    int chosen;
};

class ModeKeyHit : public testing::TestWithParam<KeyClick>
{
};

// With centres 50 apart the borders lie at 125, 175 and 225. A press right on a border goes to the
// lower key (125 gives 0, 126 gives 1), and one beyond the outer keys still picks the nearest (80
// gives 0, 400 gives 3).
TEST_P (ModeKeyHit, ThePressPicksTheKeyNearestAcrossAndTiesGoLeft)
{
    KeysRig rig;
    rig.keys.place ({ 100.0f, 150.0f, 200.0f, 250.0f }, 40.0f, 300.0f);
    rig.start = rig.mode();
    rig.clickAtParent (GetParam().parentX);

    EXPECT_EQ (rig.mode(), GetParam().chosen);
    EXPECT_EQ (rig.keys.getSelected(), GetParam().chosen);
    EXPECT_EQ (rig.readouts, std::vector<int> { GetParam().chosen });
    EXPECT_TRUE (rig.log.balancedAndFlat());
    // A press on the key that is already down must open no gesture; the rows that choose 2 cover
    // this case.
    EXPECT_EQ (rig.log.begins(), GetParam().chosen == rig.start ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P (Centres100To250, ModeKeyHit,
                          testing::Values (KeyClick { 125.0f, 0 }, KeyClick { 126.0f, 1 }, KeyClick { 400.0f, 3 },
                                           KeyClick { 80.0f, 0 }, KeyClick { 175.0f, 1 }, KeyClick { 176.0f, 2 },
                                           KeyClick { 225.0f, 2 }, KeyClick { 200.0f, 2 }, KeyClick { 269.0f, 3 }));

// Alternating between keys 1 and 3 makes every press change the mode, so a height at which presses
// were ignored would leave the previous mode in place and fail.
TEST (ModeKeys, TheHeightOfTheClickDoesNotMatter)
{
    KeysRig rig;
    rig.keys.place ({ 100.0f, 150.0f, 200.0f, 250.0f }, 40.0f, 300.0f);
    for (const float y : { 0.0f, 20.0f, (float) rig.keys.getHeight() - 1.0f })
    {
        rig.clickAtParent (150.0f, y);
        EXPECT_EQ (rig.mode(), 1);
        rig.clickAtParent (250.0f, y);
        EXPECT_EQ (rig.mode(), 3);
    }
}

TEST (ModeKeys, TheKeyAlreadyDownShowsItsReadoutButAddsNoUndoEntryAndTellsTheHostNothing)
{
    KeysRig rig;
    rig.keys.place ({ 100.0f, 150.0f, 200.0f, 250.0f }, 40.0f, 300.0f);
    // Gives the history one known entry, so an entry added by the press would show as 2 below.
    rig.processor.pushUndoState();
    ASSERT_EQ (rig.keys.getSelected(), 2);

    rig.clickAtParent (200.0f);

    EXPECT_EQ (rig.readouts, std::vector<int> { 2 });
    EXPECT_TRUE (rig.log.gestures.empty());
    EXPECT_TRUE (rig.log.values.empty());
    EXPECT_EQ (rig.undoEntries(), 1);
}

TEST (ModeKeys, AClickIsOneUndoStep)
{
    KeysRig rig;
    rig.keys.place ({ 100.0f, 150.0f, 200.0f, 250.0f }, 40.0f, 300.0f);
    rig.clickAtParent (100.0f);
    EXPECT_EQ (rig.mode(), 0);
    rig.processor.undo();
    EXPECT_EQ (rig.mode(), 2);
    EXPECT_EQ (rig.keys.getSelected(), 2);
    EXPECT_EQ (rig.readouts.size(), 1u); // the undo moved the keys silently
}

TEST (ModeKeys, HostChangesMoveThePressedKeySilently)
{
    KeysRig rig;
    // Host values are normalised, so 1.0 is the last of the four modes.
    rig.setFromHost ("mode", 1.0f);
    EXPECT_EQ (rig.keys.getSelected(), 3);
    EXPECT_TRUE (rig.readouts.empty());
}

struct Placement
{
    const char* look;
    std::array<float, 4> centres;
    float keyWidth, floor;
    juce::Rectangle<int> bounds;
};

class ModeKeysPlace : public testing::TestWithParam<Placement>
{
};

const pellux::LookRecord& lookNamed (const juce::String& id)
{
    auto& store = pellux::LookStore::getShared();
    for (int i = 0; i <= store.lookCount(); ++i)
        if (store.lookId (i) == id)
            return store.loadLook (i);
    // A non-fatal failure: the test is marked failed, and look 0 is returned so that the caller
    // still has a record to refer to.
    ADD_FAILURE() << "no look " << id;
    return store.loadLook (0);
}

// The sides are the outer centres moved out by half a key width. For "classic" that is 214.994 -
// 20.429 = 194.565 and 368.210 + 20.429 = 388.639, which become 195 and 389, a width of 194.
TEST_P (ModeKeysPlace, SpansTheFourKeysAndReachesTwoBelowTheFloor)
{
    const auto& c = GetParam();
    const auto& record = lookNamed (c.look);
    KeysRig rig;
    rig.keys.setArt (&record.keyUp, &record.keyDn);
    rig.keys.place (c.centres, c.keyWidth, c.floor);
    EXPECT_EQ (rig.keys.getBounds(), c.bounds);
}

INSTANTIATE_TEST_SUITE_P (
    Looks, ModeKeysPlace,
    testing::Values (Placement { "classic", { 214.994f, 265.741f, 316.729f, 368.210f }, 40.8576f, 882.3815f, { 195, 830, 194, 54 } },
                     Placement { "urushi", { 225.306f, 274.031f, 322.755f, 371.479f }, 28.9067f, 853.221f, { 211, 802, 175, 54 } }));

TEST (ModeKeys, KeyArtThatFailedToDecodeKeepsTheKeysVisibleAndClickable)
{
    KeysRig rig;
    const juce::Image failed;
    rig.keys.setArt (&failed, &failed);
    rig.keys.place ({ 100.0f, 150.0f, 200.0f, 250.0f }, 40.0f, 300.0f);

    // 1.27 times the width high, as when there is no art at all.
    EXPECT_EQ (rig.keys.getBounds(), juce::Rectangle<int> (80, 249, 190, 53));
    // Local x 20 is the centre of the first key (100 - 80), where nothing may be painted.
    EXPECT_EQ (snapshot (rig.keys).getPixelAt (20, 30).getAlpha(), 0);
    rig.clickAtParent (250.0f, 30.0f);
    EXPECT_EQ (rig.mode(), 3);
}

TEST (ModeKeysPaint, ThePressedKeyShowsTheDownArtOnTheSameBottomLine)
{
    KeysRig rig;
    const auto up = solidArt (40, 50, juce::Colours::blue);
    const auto down = solidArt (40, 45, juce::Colours::red);
    rig.keys.setArt (&up, &down);
    rig.keys.place ({ 20.0f, 60.0f, 100.0f, 140.0f }, 40.0f, 60.0f);
    // The taller up art sets the height: 60 - 50 = 10 for the top and 60 + 2 = 62 for the bottom,
    // so the floor is at local y 50.
    ASSERT_EQ (rig.keys.getBounds(), juce::Rectangle<int> (0, 10, 160, 52));

    for (const int selected : { 2, 0 })
    {
        rig.setFromHost ("mode", (float) selected / 3.0f);
        const auto image = snapshot (rig.keys, 1.5f);
        for (int key = 0; key < 4; ++key)
        {
            const int x = juce::roundToInt ((20.0f + 40.0f * (float) key) * 1.5f);
            // Local y 48 is just above the floor, where both arts have pixels if they share their
            // bottom line.
            EXPECT_EQ (image.getPixelAt (x, juce::roundToInt (48 * 1.5f)), key == selected ? juce::Colours::red : juce::Colours::blue);
            // Pixel row 3 is local y 2 at this scale. The 50 high up art covers it, while the 45
            // high down art only starts at local y 5 and leaves it clear.
            EXPECT_EQ (image.getPixelAt (x, 3).getAlpha(), key == selected ? 0 : 255);
            EXPECT_EQ (image.getPixelAt (x, juce::roundToInt (51 * 1.5f)).getAlpha(), 0); // the 2 units below the floor
        }
    }
}

class ModeKeysLookPaint : public testing::TestWithParam<const char*>
{
};

TEST_P (ModeKeysLookPaint, OnlyThePressedKeyChangesWhenTheModeChanges)
{
    const auto& record = lookNamed (GetParam());
    KeysRig rig;
    rig.keys.setArt (&record.keyUp, &record.keyDn);
    rig.keys.place ({ 214.994f, 265.741f, 316.729f, 368.210f }, 40.8576f, 882.3815f);

    // Hashes a strip one pixel wide through the centre of a key. 195 is the component's left edge
    // for these centres, and the scale is taken from the image's real width, so rounding of the
    // snapshot size does not shift the column.
    const auto keyColumn = [&] (const juce::Image& image, int key) {
        const float scale = (float) image.getWidth() / (float) rig.keys.getWidth();
        const int x = juce::roundToInt ((std::array<float, 4> { 214.994f, 265.741f, 316.729f, 368.210f }[(size_t) key] - 195.0f) * scale);
        return pixelHash (image.getClippedImage ({ x, 0, 1, image.getHeight() }));
    };

    for (const float scale : { 0.85f, 1.5f })
    {
        rig.setFromHost ("mode", 2.0f / 3.0f);
        const auto chop = snapshot (rig.keys, scale);
        rig.setFromHost ("mode", 0.0f);
        const auto drift = snapshot (rig.keys, scale);
        EXPECT_NE (keyColumn (chop, 2), keyColumn (drift, 2));
        EXPECT_NE (keyColumn (chop, 0), keyColumn (drift, 0));
        // Key 1 is up in both modes, so its column must match exactly.
        EXPECT_EQ (keyColumn (chop, 1), keyColumn (drift, 1));
        // Local x 71 is the centre of key 1 (265.741 - 195). Solid art there shows that the equal
        // columns above are not merely two blank ones.
        EXPECT_GT (chop.getPixelAt (juce::roundToInt (71.0f * scale), juce::roundToInt (40.0f * scale)).getAlpha(), 200);
    }
}

INSTANTIATE_TEST_SUITE_P (Looks, ModeKeysLookPaint, testing::Values ("classic", "urushi"));
} // namespace

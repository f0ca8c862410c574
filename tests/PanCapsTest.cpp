/*
 * Checks a two by two block of caps that choose the "panmode" parameter: where the cells lie,
 * which cap takes a press, what the host and the undo history see, and how the art is drawn.
 * CapsRig fixes the cell geometry and the component size, and cellBounds() then supplies positions
 * for the layout and paint tests. Presses go directly to mouseDown and travel on to the parameter,
 * the readout and the gesture log. Host changes enter through the parameter and must update the
 * selection without a readout.
 */
#include "editor/controls/PanCaps.h"
#include "editor/looks/LookStore.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

struct CapsRig : ControlRig
{
    CapsRig() : caps (processor), log (parameter ("panmode"))
    {
        caps.readout = [this] (int i) { readouts.push_back (i); };
        // Cells are 30 wide and 33.9 high with gaps of 3.6, so the block is 63.6 by 71.4. Centred
        // in 72 by 80 it starts at 4.2, 4.3.
        caps.setCapGeometry (30.0f, 3.6f, 33.9f);
        caps.setBounds (0, 0, 72, 80);
    }

    int panMode() { return juce::roundToInt (parameter ("panmode").convertFrom0to1 (parameter ("panmode").getValue())); }

    pellux::PanCaps caps;
    GestureLog log;
    std::vector<int> readouts;
};

// A component 71.6 x 79.4 is what the numbers below are worked out for; bounds are whole units, so
// the test sizes the caps to 72 x 80 and shifts the expectations by half the difference.
constexpr float dx = 0.2f, dy = 0.3f;

TEST (PanCaps, CellsFormATwoByTwoBlockAboutTheCentre)
{
    CapsRig rig;
    // The second column starts at 4 + 30 + 3.6 = 37.6 and the second row at 4 + 33.9 + 3.6 = 41.5.
    const juce::Rectangle<float> expected[] = { { 4.0f, 4.0f, 30.0f, 33.9f }, { 37.6f, 4.0f, 30.0f, 33.9f },
                                                { 4.0f, 41.5f, 30.0f, 33.9f }, { 37.6f, 41.5f, 30.0f, 33.9f } };
    for (int i = 0; i < 4; ++i)
    {
        const auto cell = rig.caps.cellBounds (i);
        EXPECT_NEAR (cell.getX(), expected[i].getX() + dx, 1.0e-4f) << i;
        EXPECT_NEAR (cell.getY(), expected[i].getY() + dy, 1.0e-4f) << i;
        EXPECT_FLOAT_EQ (cell.getWidth(), 30.0f);
        EXPECT_FLOAT_EQ (cell.getHeight(), 33.9f);
    }
}

struct CapClick
{
    float x, y;
    int cap; // -1: none
};

class PanCapHit : public testing::TestWithParam<CapClick>
{
};

TEST_P (PanCapHit, CellsGrownByTwoTakeThePressFirstHitWins)
{
    const auto& c = GetParam();
    CapsRig rig;
    rig.setFromHost ("panmode", 0.0f); // start at "Off"
    // Drops any value logged by the host change, so that what remains belongs to the press.
    // Gestures need no clearing: the cases that miss every cap find them empty.
    rig.log.values.clear();
    rig.caps.mouseDown (mouseAt (rig.caps, { c.x + dx, c.y + dy }));

    if (c.cap < 0)
    {
        EXPECT_TRUE (rig.readouts.empty());
        EXPECT_TRUE (rig.log.gestures.empty());
        EXPECT_FALSE (rig.processor.canUndo());
        EXPECT_EQ (rig.panMode(), 0);
        return;
    }
    EXPECT_EQ (rig.panMode(), c.cap);
    EXPECT_EQ (rig.caps.getSelected(), c.cap);
    EXPECT_EQ (rig.readouts, std::vector<int> { c.cap });
    // Pressing the cap already chosen opens no gesture, since the value does not change, yet the
    // press still has to leave an undo entry, as the last check demands for cap 0 too.
    EXPECT_EQ (rig.log.begins(), c.cap == 0 ? 0 : 1);
    EXPECT_TRUE (rig.log.balancedAndFlat());
    EXPECT_TRUE (rig.processor.canUndo());
}

INSTANTIATE_TEST_SUITE_P (Points, PanCapHit,
                          testing::Values (CapClick { 2.5f, 2.5f, 0 }, CapClick { 1.5f, 40.0f, -1 },
                                           CapClick { 35.8f, 20.0f, 0 }, CapClick { 36.1f, 20.0f, 1 },
                                           CapClick { 20.0f, 39.8f, 0 }, CapClick { 20.0f, 40.0f, 2 },
                                           CapClick { 50.0f, 60.0f, 3 }, CapClick { 69.5f, 77.3f, 3 },
                                           CapClick { 69.7f, 60.0f, -1 }, CapClick { 50.0f, 77.5f, -1 },
                                           CapClick { 1.9f, 20.0f, -1 }));

// The point lies in the lower left cell, cap 2, and the undo returns to the default of 1. Neither
// the undo nor the host change may add a second readout.
TEST (PanCaps, AClickIsOneUndoStepAndHostChangesAreSilent)
{
    CapsRig rig;
    rig.caps.mouseDown (mouseAt (rig.caps, { 20.0f, 60.0f }));
    EXPECT_EQ (rig.panMode(), 2);
    rig.processor.undo();
    EXPECT_EQ (rig.panMode(), 1);
    EXPECT_EQ (rig.caps.getSelected(), 1);
    rig.setFromHost ("panmode", 1.0f);
    EXPECT_EQ (rig.caps.getSelected(), 3);
    EXPECT_EQ (rig.readouts, std::vector<int> { 2 });
}

TEST (PanCapsPaint, TheSelectedCapIsLitAndEachCapStandsOnItsCellsBottom)
{
    CapsRig rig;
    const juce::Colour unlitColours[] = { juce::Colours::red, juce::Colours::green, juce::Colours::blue, juce::Colours::yellow };
    std::array<juce::Image, 4> unlit, lit;
    std::array<const juce::Image*, 4> unlitPointers {}, litPointers {};
    for (size_t i = 0; i < 4; ++i)
    {
        // The cell is 33.9 high, so art of 20 standing on its bottom leaves the top 13.9 empty. A
        // sample 5 units below the top therefore tells the tall lit art from the short unlit art.
        unlit[i] = solidArt (30, 20, unlitColours[i]); // shorter than the cell
        lit[i] = solidArt (30, 34, juce::Colours::white);
        unlitPointers[i] = &unlit[i];
        litPointers[i] = &lit[i];
    }
    rig.caps.setArt (unlitPointers, litPointers);

    for (const int selected : { 1, 3 })
    {
        rig.setFromHost ("panmode", (float) selected / 3.0f);
        const auto image = snapshot (rig.caps, 1.5f);
        for (int i = 0; i < 4; ++i)
        {
            const auto cell = rig.caps.cellBounds (i);
            const auto low = image.getPixelAt (juce::roundToInt (cell.getCentreX() * 1.5f), juce::roundToInt ((cell.getBottom() - 5.0f) * 1.5f));
            const auto high = image.getPixelAt (juce::roundToInt (cell.getCentreX() * 1.5f), juce::roundToInt ((cell.getY() + 5.0f) * 1.5f));
            EXPECT_EQ (low, i == selected ? juce::Colours::white : unlitColours[i]) << i;
            EXPECT_EQ (high.getAlpha(), i == selected ? 255 : 0) << i;
        }
    }
}

class PanCapsLookPaint : public testing::TestWithParam<int>
{
};

TEST_P (PanCapsLookPaint, LightingACapChangesOnlyThatCap)
{
    const auto& record = pellux::LookStore::getShared().loadLook (GetParam());
    CapsRig rig;
    rig.caps.setArt ({ &record.panU[0], &record.panU[1], &record.panU[2], &record.panU[3] },
                     { &record.panL[0], &record.panL[1], &record.panL[2], &record.panL[3] });

    // Cells are scaled to snapshot pixels and rounded to whole ones, so the same area is hashed in
    // both images.
    const auto capHash = [&] (const juce::Image& image, int cap) {
        const auto cell = (rig.caps.cellBounds (cap) * 1.5f).toNearestInt();
        return pixelHash (image.getClippedImage (cell));
    };

    rig.setFromHost ("panmode", 1.0f / 3.0f);
    const auto auto_ = snapshot (rig.caps, 1.5f);
    rig.setFromHost ("panmode", 1.0f);
    const auto random = snapshot (rig.caps, 1.5f);
    EXPECT_NE (capHash (auto_, 1), capHash (random, 1));
    EXPECT_NE (capHash (auto_, 3), capHash (random, 3));
    // Cap 0 is unlit in both snapshots, so any difference here would mean that lighting one cap
    // paints into another.
    EXPECT_EQ (capHash (auto_, 0), capHash (random, 0));
    const auto centre = (rig.caps.cellBounds (3).getCentre() * 1.5f).roundToInt();
    // Shows that the lit cap has nearly opaque art at its centre; differing hashes alone would not
    // prove that.
    EXPECT_GT (random.getPixelAt (centre.x, centre.y).getAlpha(), 200);
}

INSTANTIATE_TEST_SUITE_P (Looks, PanCapsLookPaint, testing::Values (0, 1));
} // namespace

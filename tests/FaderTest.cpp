/*
 * Feeds a fader hand-made mouse events and host changes, and checks its bounds, its value, the
 * "depth" parameter behind it and its painted cap. A pointer position becomes a fraction of the
 * track, which goes to the parameter and to the readout callback. Host changes take the other way,
 * from parameter to cap, without a readout. The fader has to be placed before it gets events or is
 * painted, since both depend on the track.
 */
#include "editor/controls/Fader.h"
#include "editor/looks/LookStore.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using namespace pellux::test;

struct Readout
{
    juce::String text;
    float value;
};

struct FaderRig : ControlRig
{
    FaderRig() : fader (processor), log (parameter ("depth"))
    {
        // Captures this, so a rig must stay where it was built. The tests create it as a local and
        // never copy it.
        fader.readout = [this] (const juce::String& t, float v) { readouts.push_back ({ t, v }); };
        // The track runs from x 100 to 300 in the parent, so a value is (x - 100) / 200. The cap
        // spans y 35 to 55, and 2 more on both sides put the fader's top at 33.
        fader.place ({ 100.0f, 40.0f, 200.0f, 10.0f }, 45.0f, 20.0f);
    }

    // Takes parent coordinates, so the cases can be read against the track, and shifts both the
    // pointer and the press point into the fader's own.
    juce::MouseEvent atParent (float parentX, float pressX)
    {
        return mouseAt (fader, { parentX - (float) fader.getX(), 5.0f }, { pressX - (float) fader.getX(), 5.0f });
    }

    // The normalised parameter value from the processor, independent of what the fader believes.
    float depth() { return parameter ("depth").getValue(); }

    pellux::Fader fader;
    GestureLog log;
    std::vector<Readout> readouts;
};

struct PlaceCase
{
    juce::Rectangle<float> track;
    float capCentre, capHeight;
    juce::Rectangle<int> bounds;
};

class FaderPlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P (FaderPlace, HoldsTrackAndCapBandWithTwoAboveAndBelow)
{
    ControlRig rig;
    pellux::Fader fader (rig.processor);
    const auto& c = GetParam();
    fader.place (c.track, c.capCentre, c.capHeight);
    EXPECT_EQ (fader.getBounds(), c.bounds);
}

INSTANTIATE_TEST_SUITE_P (
    Geometry, FaderPlace,
    testing::Values (PlaceCase { { 211.335f, 796.638f, 165.941f, 10.9227f }, 806.687f, 19.115f, { 211, 795, 166, 24 } },
                     PlaceCase { { 217.314f, 767.837f, 166.024f, 11.343f }, 773.509f, 32.174f, { 217, 755, 166, 36 } },
                     PlaceCase { { 10.0f, 50.0f, 200.0f, 0.0f }, 50.0f, 20.0f, { 10, 38, 200, 24 } },
                     PlaceCase { { 10.0f, 45.0f, 200.0f, 10.0f }, 50.0f, 0.0f, { 10, 43, 200, 14 } }));

struct PressCase
{
    float pressX;
    std::vector<float> dragXs;
    float expected;
};

class FaderPress : public testing::TestWithParam<PressCase>
{
};

TEST_P (FaderPress, TheCapJumpsToThePointerAndFollowsItInOneGesture)
{
    const auto& c = GetParam();
    FaderRig rig;
    rig.fader.mouseDown (rig.atParent (c.pressX, c.pressX));
    for (const auto x : c.dragXs)
        rig.fader.mouseDrag (rig.atParent (x, c.pressX));
    // Releases at the last position, so the release itself moves nothing.
    rig.fader.mouseUp (rig.atParent (c.dragXs.empty() ? c.pressX : c.dragXs.back(), c.pressX));

    EXPECT_FLOAT_EQ (rig.fader.getValue(), c.expected);
    EXPECT_NEAR (rig.depth(), c.expected, 1.0e-3f);
    EXPECT_EQ (rig.log.gestures, (std::vector<bool> { true, false }));
    // One readout for the press and one for each drag, none for the release. The test has to stop
    // here on a mismatch, because back() on an empty vector is undefined.
    ASSERT_EQ (rig.readouts.size(), 1 + c.dragXs.size());
    EXPECT_FLOAT_EQ (rig.readouts.back().value, c.expected);
    EXPECT_EQ (rig.readouts.back().text, juce::String (juce::roundToInt (c.expected * 100.0f)) + " %");

    // One undo returns to the starting 0.6 and leaves nothing more to undo, so the press and its
    // drags form a single step.
    rig.processor.undo();
    EXPECT_NEAR (rig.depth(), 0.6f, 1.0e-3f);
    EXPECT_FALSE (rig.processor.canUndo());
}

// Positions beyond the track are clamped: 40 would give -0.3 and becomes 0. Overshoot leaves no
// offset: after a drag to 500, returning to 270 gives (270 - 100) / 200 = 0.85.
INSTANTIATE_TEST_SUITE_P (TrackFrom100To300, FaderPress,
                          testing::Values (PressCase { 150.0f, {}, 0.25f }, PressCase { 100.0f, {}, 0.0f },
                                           PressCase { 300.0f, {}, 1.0f }, PressCase { 40.0f, {}, 0.0f },
                                           PressCase { 380.0f, {}, 1.0f }, PressCase { 150.0f, { 200.0f }, 0.5f },
                                           PressCase { 290.0f, { 250.0f, 130.0f }, 0.15f },
                                           PressCase { 200.0f, { 500.0f, 270.0f }, 0.85f }));

TEST (Fader, HostChangesMoveTheCapSilently)
{
    FaderRig rig;
    EXPECT_FLOAT_EQ (rig.fader.getValue(), 0.6f);
    rig.setFromHost ("depth", 0.3f);
    EXPECT_FLOAT_EQ (rig.fader.getValue(), 0.3f);
    EXPECT_TRUE (rig.readouts.empty());
}

TEST (Fader, IgnoresPressesWhileTheTrackHasNoWidth)
{
    FaderRig rig;
    // A width of 0 would make the position a division by zero, so the press must be dropped before
    // it opens a gesture, sends a readout or adds an undo step.
    rig.fader.place ({ 100.0f, 40.0f, 0.0f, 10.0f }, 45.0f, 20.0f);
    rig.fader.mouseDown (rig.atParent (100.0f, 100.0f));
    rig.fader.mouseDrag (rig.atParent (130.0f, 100.0f));
    rig.fader.mouseUp (rig.atParent (130.0f, 100.0f));

    EXPECT_TRUE (std::isfinite (rig.depth()));
    EXPECT_NEAR (rig.depth(), 0.6f, 1.0e-6f);
    EXPECT_TRUE (rig.log.gestures.empty());
    EXPECT_TRUE (rig.readouts.empty());
    EXPECT_FALSE (rig.processor.canUndo());
}

TEST (Fader, AFaderDestroyedMidDragEndsItsGesture)
{
    ControlRig rig;
    GestureLog log (rig.parameter ("depth"));
    {
        // Lives in an inner scope and never gets a mouseUp, so the closing false in the log has to
        // come from its destruction. Processor and log outlive it.
        pellux::Fader fader (rig.processor);
        fader.place ({ 0.0f, 10.0f, 200.0f, 10.0f }, 15.0f, 20.0f);
        fader.mouseDown (mouseAt (fader, { 50.0f, 5.0f }));
        fader.mouseDrag (mouseAt (fader, { 80.0f, 5.0f }, { 50.0f, 5.0f }));
    }
    EXPECT_EQ (log.gestures, (std::vector<bool> { true, false }));
}

TEST (FaderPaint, OnlyTheCapIsDrawnAtTheValue)
{
    FaderRig rig;
    const auto cap = solidArt (10, 20, juce::Colours::red);
    // Passes a pointer, so the art has to stay alive while the snapshots are taken.
    rig.fader.setArt (&cap);
    for (const float v : { 0.0f, 0.25f, 1.0f })
    {
        rig.setFromHost ("depth", v);
        const auto image = snapshot (rig.fader, 1.5f);
        const float capX = 200.0f * v; // fader coordinates: the track starts at its left edge
        // The cap's centre line in image pixels: (45 - 33) * 1.5 = 18.
        const int y = juce::roundToInt ((45.0f - (float) rig.fader.getY()) * 1.5f);
        // At 0 the cap's left half lies outside the fader and cannot be sampled; at 1 the same
        // holds for its right half.
        if (v > 0.0f)
        {
            EXPECT_EQ (image.getPixelAt (juce::roundToInt ((capX - 3.0f) * 1.5f), y), juce::Colours::red) << v;
        }
        if (v < 1.0f)
        {
            EXPECT_EQ (image.getPixelAt (juce::roundToInt ((capX + 3.0f) * 1.5f), y), juce::Colours::red) << v;
        }
        // Samples a point far from the cap, 190 for low values and 10 otherwise. It must be fully
        // transparent, because the fader paints no track of its own.
        EXPECT_EQ (image.getPixelAt (juce::roundToInt ((v < 0.5f ? 190.0f : 10.0f) * 1.5f), y).getAlpha(), 0) << v;
    }
}

class FaderLookPaint : public testing::TestWithParam<int>
{
};

TEST_P (FaderLookPaint, TheLooksCapIsDrawnAboutTheValue)
{
    const auto& record = pellux::LookStore::getShared().loadLook (GetParam());
    FaderRig rig;
    rig.fader.setArt (&record.fader);
    rig.fader.place ({ 211.335f, 796.638f, 165.941f, 10.9227f }, 806.687f, 19.115f);
    rig.setFromHost ("depth", 0.5f);
    for (const float scale : { 0.85f, 1.5f })
    {
        const auto image = snapshot (rig.fader, scale);
        const int y = juce::roundToInt ((806.687f - 795.0f) * scale);
        // The middle of the track is 211.335 + 165.941 / 2, less the fader's x of 211. Opacity is
        // checked and not colour, since the art differs between looks.
        EXPECT_GT (image.getPixelAt (juce::roundToInt ((211.335f + 82.97f - 211.0f) * scale), y).getAlpha(), 200);
        EXPECT_EQ (image.getPixelAt (juce::roundToInt (5.0f * scale), y).getAlpha(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P (Looks, FaderLookPaint, testing::Values (0, 1));
} // namespace

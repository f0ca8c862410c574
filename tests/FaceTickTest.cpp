/*
 * Drives the face frame by frame and checks what each tick carries over from the processor: blade
 * speed and angle, lit and active buttons, knob enablement, preset and room names. The usual order
 * is to change a parameter or the state, call runFrames, then read the face. openFace must come
 * before runFrames, which ticks the face it made. Long runs with steps of 0.1 seconds let the
 * blade speed settle before it is compared.
 */
#include "FaceRig.h"

#include "processor/StateKeys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using FaceTick = pellux::test::FaceRig;
using pellux::test::setPlainValue;

TEST_F (FaceTick, BypassDarkensThePowerButtonAtOnceAndRunsTheBladesDown)
{
    setPlainValue (processor, "rate", 5.0f);
    auto& face = openFace();
    // Thirty seconds bring the speed to its target of 50 times the rate, so 5 gives 250.
    runFrames (300, 0.1);
    ASSERT_NEAR (face.getBladeSpeed(), 250.0, 0.01);
    EXPECT_TRUE (face.bypassButton.isLit());

    setPlainValue (processor, "bypass", 1.0f);
    runFrames (1);
    EXPECT_FALSE (face.bypassButton.isLit());

    // With the frame above this makes 36 frames, or 0.6 seconds, in which the speed falls by a
    // factor of e: 250 becomes 92. The next 36 frames bring it to about 34.
    runFrames (35);
    EXPECT_NEAR (face.getBladeSpeed(), 92.0, 0.5);
    runFrames (36);
    EXPECT_NEAR (face.getBladeSpeed(), 34.0, 0.5);
}

TEST_F (FaceTick, TheBladesAreRedrawnOnlyWhileTheyVisiblyTurn)
{
    setPlainValue (processor, "rate", 2.0f);
    auto& face = openFace();
    runFrames (10);
    EXPECT_GT (face.getBladeAngle(), 0.0);
    EXPECT_EQ (face.blades.angle, (float) face.getBladeAngle());

    setPlainValue (processor, "bypass", 1.0f);
    runFrames (600, 0.1); // long enough to stand still
    // The drawn angle may trail the true one by less than 0.01; so small a move is not passed on
    // to the blades.
    const auto drawn = face.blades.angle;
    runFrames (10);
    EXPECT_EQ (face.blades.angle, drawn);
    EXPECT_LT (std::abs (face.getBladeAngle() - drawn), 0.01);
}

TEST_F (FaceTick, AHostTempoOfHalfABeatPerMinuteIsFollowedAsReported)
{
    setPlainValue (processor, "syncstep", 3.0f); // 1/4
    processor.hostTempoKnown = true;
    processor.hostBpm = 0.5f;
    auto& face = openFace();
    // Checked before a frame has run, so the enablement is already applied on opening.
    EXPECT_TRUE (face.rateKnob->isDisabled()) << "the host tempo sets the rate";

    runFrames (600, 0.1);
    // Half a beat per minute is 0.5 / 60 cycles a second at a quarter note, which times 50 gives
    // about 0.417.
    EXPECT_NEAR (face.getBladeSpeed(), 50.0 * 0.5 / 60.0, 1e-3);
}

TEST_F (FaceTick, ASyncedStepWithoutAHostTempoFollowsTheRateKnob)
{
    setPlainValue (processor, "syncstep", 3.0f);
    setPlainValue (processor, "rate", 2.0f);
    auto& face = openFace();
    // With no known host tempo the speed settles at 2 times 50, and the knob stays usable.
    runFrames (600, 0.1);
    EXPECT_FALSE (face.rateKnob->isDisabled());
    EXPECT_NEAR (face.getBladeSpeed(), 100.0, 0.01);
}

TEST_F (FaceTick, EveryFrameAppliesTheEnablementToTheKnobs)
{
    auto& face = openFace();
    setPlainValue (processor, "mode", 1.0f);    // Spin
    setPlainValue (processor, "panmode", 0.0f); // Off
    runFrames (1);

    EXPECT_TRUE (face.waveKnob->isDisabled());
    EXPECT_TRUE (face.smoothKnob->isDisabled());
    EXPECT_TRUE (face.swingKnob->isDisabled());
    EXPECT_TRUE (face.panDepthKnob->isDisabled());
    EXPECT_FALSE (face.satKnob->isDisabled());
    EXPECT_FALSE (face.syncKnob->isDisabled());
    EXPECT_FALSE (face.rateKnob->isDisabled());
    for (auto* knob : { &face.widthKnob, &face.mixKnob, &face.outputKnob })
        EXPECT_FALSE (knob->isDisabled());

    // Auto frees swing and pan depth, while the wave knob stays disabled because the mode is still
    // Spin.
    setPlainValue (processor, "panmode", 1.0f); // Auto
    runFrames (1);
    EXPECT_FALSE (face.swingKnob->isDisabled());
    EXPECT_FALSE (face.panDepthKnob->isDisabled());
    EXPECT_TRUE (face.waveKnob->isDisabled());
}

TEST_F (FaceTick, UndoAndRedoButtonsFollowTheHistoryOneFrameLate)
{
    auto& face = openFace();
    runFrames (1);
    EXPECT_FALSE (face.undoButton.isActive());
    EXPECT_FALSE (face.redoButton.isActive());

    processor.pushUndoState();
    setPlainValue (processor, "depth", 20.0f);
    // The history has changed already, but the button is refreshed only by a frame.
    EXPECT_FALSE (face.undoButton.isActive());
    runFrames (1);
    EXPECT_TRUE (face.undoButton.isActive());

    processor.undo();
    runFrames (1);
    EXPECT_FALSE (face.undoButton.isActive());
    EXPECT_TRUE (face.redoButton.isActive());

    // A host restore empties the history.
    processor.redo();
    runFrames (1);
    ASSERT_TRUE (face.undoButton.isActive());
    // Restores the very state just saved, so it is the act of restoring that clears the history,
    // not a difference in content.
    pellux::test::restoreState (processor, pellux::test::saveState (processor));
    runFrames (1);
    EXPECT_FALSE (face.undoButton.isActive());
    EXPECT_FALSE (face.redoButton.isActive());
}

TEST_F (FaceTick, ThePresetBoxFollowsTheProcessorsPresetName)
{
    auto& face = openFace();
    processor.loadFactoryPreset (5);
    runFrames (1);
    EXPECT_EQ (face.presetBox.getText(), processor.getPresetName());
}

TEST_F (FaceTick, ChangingAParameterMarksThePresetChangedOnTheNextFrame)
{
    openFace();
    processor.loadFactoryPreset (5);
    // Loading leaves the preset unchanged, so the flag checked below must come from the depth
    // change.
    ASSERT_FALSE (processor.isPresetDirty());
    setPlainValue (processor, "depth", 3.0f);
    runFrames (1);
    EXPECT_TRUE (processor.isPresetDirty());
}

TEST_F (FaceTick, TheRoomNamedByTheStateIsShownOnTheNextFrame)
{
    auto& face = openFace();
    const auto& rooms = pellux::LookStore::getShared().roomList;
    // Guards the index 2 used below, which needs at least three rooms.
    ASSERT_GT (rooms.size(), 2);
    processor.setStateProperty (pellux::StateKeys::room, rooms[2]["file"]);
    runFrames (1);
    EXPECT_EQ (face.roomBox.getText(), rooms[2]["label"].toString());
}
} // namespace

/*
 * Plays mouse presses, drags, wheel steps and double-clicks into a knob and follows each edit to
 * its ends: the knob's value, the parameter, the gestures the host sees, the readout and the undo
 * history. The rig puts a knob on a real processor, with a gesture log on the parameter and a list
 * that collects readouts. A test sets a starting value from the host side, sends events and then
 * compares. Drags are measured from the press, so a press has to come before them. Lifetime and
 * disabling tests check that an open gesture is closed in each case.
 */
#include "editor/Palette.h"
#include "editor/controls/HeaderKnob.h"
#include "editor/controls/PanelKnob.h"
#include "editor/looks/LookStore.h"
#include "tests/ControlRig.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

// One call of the knob's readout, stored with the arguments as they came.
struct Readout
{
    juce::String caption, text;
    float value;
    int steps;
};

// A knob on the rig's processor that records its readouts.
struct KnobRig : ControlRig
{
    // The log is built from id and not from parameterId, because members are initialised in the
    // order of their declaration and parameterId comes last. Only the pointer is kept, so the text
    // must outlive the rig.
    explicit KnobRig (const char* id, const char* caption = "KNOB", int steps = 0, int size = 60)
        : knob (processor, id, caption, steps, &pellux::LookStore::getShared().classicKnobSm, pellux::Palette::pointerLight),
          log (parameter (id)),
          parameterId (id)
    {
        knob.setBounds (0, 0, size, size);
        // The callback captures this, so a rig must stay where it was built.
        knob.readout = [this] (const juce::String& c, const juce::String& t, float v, int s) {
            readouts.push_back ({ c, t, v, s });
        };
    }

    // Remembers the height of the press, which dragBy and release measure from.
    void press (float y = 30.0f) { knob.mouseDown (mouseAt (knob, { 30.0f, y })); pressY = y; }
    // The distance is counted from the press and not from the previous move, and up is positive
    // although y grows downwards. Two calls with 10 and 40 end at 40, not 50.
    void dragBy (float up) { knob.mouseDrag (mouseAt (knob, { 30.0f, pressY - up }, { 30.0f, pressY })); }
    // The release is reported at the press position, wherever the drag went, so a knob that took
    // its value from the release would jump back and fail the drag tests.
    void release() { knob.mouseUp (mouseAt (knob, { 30.0f, pressY })); }
    void wheelBy (float dx, float dy) { knob.mouseWheelMove (mouseAt (knob, { 30.0f, 30.0f }), wheel (dx, dy)); }

    void doubleClick()
    {
        const auto at = mouseAt (knob, { 30.0f, 30.0f });
        knob.mouseDown (at);
        knob.mouseUp (at);
        // The framework's order: the second release comes before the double-click.
        const auto second = mouseAt (knob, { 30.0f, 30.0f }, { 30.0f, 30.0f }, 2);
        knob.mouseDown (second);
        knob.mouseUp (second);
        knob.mouseDoubleClick (second);
    }

    // Reads the parameter itself, so a test can tell whether an edit reached it or just moved the
    // knob.
    float parameterValue() { return parameter (parameterId).getValue(); }

    // Sets the starting value as the host would, then forgets what the host heard of it.
    void start (float normalised)
    {
        setFromHost (parameterId, normalised);
        log.values.clear();
    }

    pellux::PanelKnob knob;
    GestureLog log;
    const char* parameterId;
    std::vector<Readout> readouts;
    float pressY = 30.0f;
};

// One drag. Zero steps means a continuous knob, and expected is the normalised value after the
// last move.
struct DragCase
{
    const char* id;
    int steps;
    int size;
    float start;
    std::vector<float> moves; // pixels above the press, in order
    float expected;
};

class KnobDrag : public testing::TestWithParam<DragCase>
{
};

TEST_P (KnobDrag, CountsTwoHundredUnitsOverTheRangeFromThePress)
{
    const auto& c = GetParam();
    KnobRig rig (c.id, "KNOB", c.steps, c.size);
    rig.start (c.start);

    // Pressed away from the usual height of 30, so a drag measured from a fixed point would give a
    // wrong value.
    rig.press (35.0f);
    for (const auto move : c.moves)
        rig.dragBy (move);
    rig.release();

    // The knob must hit the value closely, while the parameter gets more room because it may round
    // to its own steps.
    EXPECT_FLOAT_EQ (rig.knob.getValue(), c.expected);
    EXPECT_NEAR (rig.parameterValue(), c.expected, 1.0e-3f);
    // One gesture spans the whole drag, even where the value never leaves its limit.
    EXPECT_EQ (rig.log.begins(), 1);
    EXPECT_TRUE (rig.log.balancedAndFlat());
}

// 200 pixels cover the range whatever the knob's size, so 100 pixels up from 0.2 give 0.7. After
// 300 the value is held at 1, yet moving back to 100 gives 0.7 again, because the overshoot is not
// stored. With 13 steps there are 12 gaps of about 16.7 pixels, and the change comes halfway: 8
// pixels stay at 0, 9 reach the first step and 25, exactly 1.5 gaps, round up to the second.
INSTANTIATE_TEST_SUITE_P (
    Distances, KnobDrag,
    testing::Values (DragCase { "mix", 0, 60, 0.2f, { 100.0f }, 0.7f },
                     DragCase { "mix", 0, 60, 0.2f, { 160.0f }, 1.0f },
                     DragCase { "mix", 0, 60, 0.2f, { 300.0f }, 1.0f },
                     DragCase { "mix", 0, 60, 0.2f, { 300.0f, 100.0f }, 0.7f },
                     DragCase { "mix", 0, 160, 0.2f, { 100.0f }, 0.7f },
                     DragCase { "sat", 0, 40, 0.5f, { -50.0f }, 0.25f },
                     DragCase { "sat", 0, 40, 0.2f, { -100.0f }, 0.0f },
                     DragCase { "sat", 0, 40, 0.0f, { -20.0f }, 0.0f },
                     DragCase { "sat", 0, 40, 1.0f, { 20.0f }, 1.0f },
                     DragCase { "sat", 0, 40, 1.0f, { -200.0f }, 0.0f },
                     DragCase { "syncstep", 13, 57, 0.0f, { 8.0f }, 0.0f },
                     DragCase { "syncstep", 13, 57, 0.0f, { 9.0f }, 1.0f / 12.0f },
                     DragCase { "syncstep", 13, 57, 0.0f, { 17.0f }, 1.0f / 12.0f },
                     DragCase { "syncstep", 13, 57, 0.0f, { 25.0f }, 2.0f / 12.0f },
                     DragCase { "syncstep", 13, 57, 0.5f, { -50.0f }, 3.0f / 12.0f },
                     DragCase { "syncstep", 13, 57, 0.0f, { 200.0f }, 1.0f }));

TEST (KnobSync, EveryDragPositionSnapsToATwelfth)
{
    KnobRig rig ("syncstep", "SYNC", 13);
    rig.start (0.0f);
    rig.press();
    // The last position is 198, or 11.88 gaps, which snaps to the twelfth. The last readout
    // therefore shows the final step.
    for (int up = 0; up <= 200; up += 3)
    {
        rig.dragBy ((float) up);
        const auto twelfths = rig.knob.getValue() * 12.0f;
        EXPECT_FLOAT_EQ (twelfths, std::round (twelfths)) << up;
        // The parameter's own index must agree with the knob's step, not just its normalised
        // value.
        EXPECT_EQ (juce::roundToInt (rig.parameter ("syncstep").convertFrom0to1 (rig.parameterValue())),
                   juce::roundToInt (twelfths)) << up;
    }
    rig.release();
    ASSERT_FALSE (rig.readouts.empty());
    EXPECT_EQ (rig.readouts.back().steps, 13);
    EXPECT_EQ (rig.readouts.back().text, "1/32");
}

// One wheel event from a starting value, with the horizontal and vertical amounts as the framework
// would report them.
struct WheelCase
{
    const char* id;
    int steps;
    float start;
    float deltaX, deltaY;
    float expected;
};

class KnobWheel : public testing::TestWithParam<WheelCase>
{
};

TEST_P (KnobWheel, MovesOneStepPerEvent)
{
    const auto& c = GetParam();
    KnobRig rig (c.id, "KNOB", c.steps);
    rig.start (c.start);

    rig.wheelBy (c.deltaX, c.deltaY);

    EXPECT_NEAR (rig.knob.getValue(), c.expected, 1.0e-6f);
    EXPECT_NEAR (rig.parameterValue(), c.expected, 1.0e-3f);
    EXPECT_TRUE (rig.log.balancedAndFlat());
    // An event that cannot move the value, such as one upwards at 1, opens no gesture. The
    // comparison is exact because both numbers come straight from the table.
    EXPECT_EQ (rig.log.begins(), c.expected == c.start ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P (
    Steps, KnobWheel,
    testing::Values (WheelCase { "mix", 0, 0.5f, 0.0f, 0.1f, 0.53f },
                     WheelCase { "mix", 0, 0.5f, 0.0f, 7.0f, 0.53f },
                     WheelCase { "mix", 0, 0.5f, 0.0f, -0.1f, 0.47f },
                     WheelCase { "mix", 0, 0.98f, 0.0f, 0.1f, 1.0f },
                     WheelCase { "mix", 0, 0.0f, 0.0f, -0.1f, 0.0f },
                     WheelCase { "mix", 0, 0.5f, 0.3f, 0.0f, 0.47f },
                     WheelCase { "syncstep", 13, 0.5f, 0.0f, 0.1f, 7.0f / 12.0f },
                     WheelCase { "syncstep", 13, 0.5f, 0.0f, -3.0f, 5.0f / 12.0f },
                     WheelCase { "syncstep", 13, 0.5f, -0.2f, 0.0f, 5.0f / 12.0f },
                     WheelCase { "syncstep", 13, 1.0f, 0.0f, 0.1f, 1.0f }));

TEST (KnobWheel, StepsCloseTogetherShareOneUndoEntry)
{
    KnobRig rig ("mix", "DRY/WET");
    rig.start (0.5f);
    for (int i = 0; i < 3; ++i)
    {
        rig.wheelBy (0.0f, -1.0f);
        // Moves the rig's clock by half a second, less than the 0.7 s within which steps on the
        // same knob share an entry. The host still sees three separate gestures.
        rig.now += 0.5;
    }
    EXPECT_NEAR (rig.knob.getValue(), 0.41f, 1.0e-6f);
    EXPECT_EQ (rig.log.begins(), 3);

    rig.processor.undo();
    EXPECT_NEAR (rig.parameterValue(), 0.5f, 1.0e-3f);
    EXPECT_FALSE (rig.processor.canUndo());
}

TEST (KnobWheel, StepsFurtherApartThanTheWindowAreUndoneOneByOne)
{
    KnobRig rig ("mix", "DRY/WET");
    rig.start (0.5f);
    for (int i = 0; i < 3; ++i)
    {
        rig.wheelBy (0.0f, 1.0f);
        rig.now += 0.8;
    }
    // Counting the entries undoes them, so the parameter is back at its starting value on the next
    // line.
    EXPECT_EQ (rig.undoEntries(), 3);
    EXPECT_NEAR (rig.parameterValue(), 0.5f, 1.0e-3f);
}

TEST (KnobWheel, IsIgnoredWhileADragIsOpen)
{
    KnobRig rig ("mix");
    rig.start (0.5f);
    rig.press();
    rig.dragBy (20.0f);
    rig.wheelBy (0.0f, 1.0f);
    // The 20 pixels of the drag give 0.1. A wheel step taken as well would have made it 0.63.
    EXPECT_NEAR (rig.knob.getValue(), 0.6f, 1.0e-6f);
    rig.release();

    EXPECT_EQ (rig.log.begins(), 1);
    EXPECT_TRUE (rig.log.balancedAndFlat());
    EXPECT_EQ (rig.undoEntries(), 1);
}

TEST (KnobPress, APressAloneIsOneEmptyGestureThatShowsTheValue)
{
    KnobRig rig ("sat", "SAT");
    rig.start (0.25f);
    rig.press();
    rig.release();

    // The gesture opens and closes although nothing changed, and no value goes to the host. The
    // one readout comes from the press, and the release adds none.
    EXPECT_EQ (rig.log.gestures, (std::vector<bool> { true, false }));
    EXPECT_TRUE (rig.log.values.empty());
    ASSERT_EQ (rig.readouts.size(), 1u);
    EXPECT_EQ (rig.readouts[0].caption, "SAT");
    EXPECT_EQ (rig.readouts[0].text, "25 %");
    EXPECT_FLOAT_EQ (rig.readouts[0].value, 0.25f);
    EXPECT_EQ (rig.readouts[0].steps, 0);
}

TEST (KnobPress, ADragIsOneUndoStepBackToThePressValue)
{
    KnobRig rig ("sat");
    rig.start (0.3f);
    rig.press();
    rig.dragBy (10.0f);
    rig.dragBy (40.0f);
    rig.release();
    EXPECT_NEAR (rig.parameterValue(), 0.5f, 1.0e-3f);

    // Both moves belong to one entry, so a single undo goes from 0.5 past the middle value of 0.35
    // back to 0.3.
    rig.processor.undo();
    EXPECT_NEAR (rig.parameterValue(), 0.3f, 1.0e-3f);
    EXPECT_NEAR (rig.knob.getValue(), 0.3f, 1.0e-3f);
    EXPECT_FALSE (rig.processor.canUndo());
}

TEST (KnobDoubleClick, ResetsToTheDefaultAsOneCompleteGestureOfItsOwn)
{
    KnobRig rig ("mix", "DRY/WET");
    rig.start (0.3f);
    rig.readouts.clear();

    rig.doubleClick();

    EXPECT_FLOAT_EQ (rig.knob.getValue(), 1.0f);
    EXPECT_FLOAT_EQ (rig.parameterValue(), 1.0f);
    EXPECT_TRUE (rig.log.balancedAndFlat());
    // The two clicks open and close an empty gesture each; the reset is the one that carries the change.
    EXPECT_EQ (rig.log.begins(), 3);
    EXPECT_EQ (rig.log.values.size(), 1u);
    EXPECT_FALSE (rig.knob.isDragging());
    ASSERT_FALSE (rig.readouts.empty());
    EXPECT_EQ (rig.readouts.back().text, "100 %");

    rig.processor.undo();
    EXPECT_NEAR (rig.parameterValue(), 0.3f, 1.0e-3f);
    // The value is still 0.3 through both clicks, and equal states do not pile up in the history.
    // One undo is therefore enough to take back the whole double-click.
    EXPECT_FALSE (rig.processor.canUndo());
}

TEST (KnobDoubleClick, AloneIsExactlyOneGesture)
{
    KnobRig rig ("output", "OUTPUT");
    rig.start (0.0f);
    // Sent without the two clicks that normally come before it, so the log shows the gesture of
    // the reset alone.
    rig.knob.mouseDoubleClick (mouseAt (rig.knob, { 30.0f, 30.0f }, { 30.0f, 30.0f }, 2));
    EXPECT_EQ (rig.log.gestures, (std::vector<bool> { true, false }));
    EXPECT_NEAR (rig.parameter ("output").convertFrom0to1 (rig.parameterValue()), 0.0f, 1.0e-3f);
    ASSERT_EQ (rig.readouts.size(), 1u);
    EXPECT_EQ (rig.readouts[0].text, "0.0 dB");
}

TEST (KnobFollowing, HostPresetAndUndoChangesMoveTheKnobWithoutAReadout)
{
    KnobRig rig ("smooth", "SMOOTH");
    rig.start (0.8f);
    EXPECT_NEAR (rig.knob.getValue(), 0.8f, 1.0e-6f);

    // Gives the later undo a state to return to, with smooth at 0.8.
    rig.processor.pushUndoState();
    rig.processor.loadFactoryPreset (0);
    const auto afterPreset = rig.parameter ("smooth").getValue();
    EXPECT_NEAR (rig.knob.getValue(), afterPreset, 1.0e-6f);

    rig.processor.undo();
    EXPECT_NEAR (rig.knob.getValue(), 0.8f, 1.0e-3f);
    // Readouts belong to edits made on the knob. Changes that arrive through the parameter move it
    // silently.
    EXPECT_TRUE (rig.readouts.empty());
}

TEST (KnobReadout, EveryEditSendsOneWithTheNewValue)
{
    KnobRig rig ("sat", "SAT");
    rig.start (0.5f);
    rig.press();                // 1: the press shows the current value
    rig.dragBy (20.0f);         // 2
    rig.release();
    rig.wheelBy (0.0f, 1.0f);   // 3
    // The reset goes to the default of this parameter, which is 0, so the fourth readout says 0 %.
    rig.knob.mouseDoubleClick (mouseAt (rig.knob, { 30.0f, 30.0f })); // 4
    ASSERT_EQ (rig.readouts.size(), 4u);
    EXPECT_EQ (rig.readouts[0].text, "50 %");
    EXPECT_EQ (rig.readouts[1].text, "60 %");
    EXPECT_EQ (rig.readouts[2].text, "63 %");
    EXPECT_EQ (rig.readouts[3].text, "0 %");
}

TEST (KnobReadout, AnEmptyCallbackStillEdits)
{
    KnobRig rig ("sat");
    // With no receiver for the readout, the wheel step must still reach the parameter.
    rig.knob.readout = nullptr;
    rig.start (0.5f);
    rig.wheelBy (0.0f, 1.0f);
    EXPECT_NEAR (rig.parameterValue(), 0.53f, 1.0e-3f);
}

struct WaveCase
{
    float value;
    const char* name;
};

class WaveReadout : public testing::TestWithParam<WaveCase>
{
};

TEST_P (WaveReadout, NamesTheNearestShape)
{
    KnobRig rig ("wave", "WAVE");
    rig.start (GetParam().value);
    EXPECT_EQ (rig.knob.valueText(), GetParam().name);
}

// The names sit at 0, 0.25, 0.5, 0.75 and 1, and the nearest one is chosen. Halfway values go to
// the even position: 0.125 is 0.5 of a gap and gives position 0, SINE, while 0.375 is 1.5 gaps and
// gives position 2, SQUARE. Rounding halves upwards would turn the first into TRIANGLE.
INSTANTIATE_TEST_SUITE_P (Values, WaveReadout,
                          testing::Values (WaveCase { 0.5f, "SQUARE" }, WaveCase { 0.7f, "RAMP" },
                                           WaveCase { 0.125f, "SINE" }, WaveCase { 0.375f, "SQUARE" },
                                           WaveCase { 0.0f, "SINE" }, WaveCase { 0.3f, "TRIANGLE" },
                                           WaveCase { 1.0f, "PUMP" }));

TEST (KnobReadout, OtherKnobsUseTheParameterText)
{
    KnobRig rig ("rate", "RATE");
    // Converts 5 Hz to the normalised value, so the test does not depend on the range or curve of
    // the parameter.
    rig.start (rig.parameter ("rate").convertTo0to1 (5.0f));
    EXPECT_EQ (rig.knob.valueText(), "5.00 Hz");
}

TEST (KnobDisabled, IgnoresPressDoubleClickAndWheel)
{
    KnobRig rig ("sat");
    rig.start (0.5f);
    rig.knob.setDisabled (true);
    rig.press();
    rig.dragBy (50.0f);
    rig.release();
    rig.knob.mouseDoubleClick (mouseAt (rig.knob, { 30.0f, 30.0f }));
    rig.wheelBy (0.0f, 1.0f);

    EXPECT_FLOAT_EQ (rig.knob.getValue(), 0.5f);
    EXPECT_TRUE (rig.log.gestures.empty());
    EXPECT_TRUE (rig.readouts.empty());
    // Nothing may be pushed either, or the user would find an undo step that changes nothing.
    EXPECT_FALSE (rig.processor.canUndo());
}

TEST (KnobDisabled, DisablingMidDragEndsTheGestureAndLaterMovesDoNothing)
{
    KnobRig rig ("sat");
    rig.start (0.5f);
    rig.press();
    rig.dragBy (20.0f);
    rig.knob.setDisabled (true);
    EXPECT_FALSE (rig.knob.isDragging());
    // The gesture has to close at the moment of disabling, before the button is released, so the
    // host is not left with an open one.
    EXPECT_EQ (rig.log.gestures, (std::vector<bool> { true, false }));

    // Measured from the old press this move would give 0.9. The value stays at 0.6 and the release
    // does not end the gesture a second time.
    rig.dragBy (80.0f);
    rig.release();
    EXPECT_FLOAT_EQ (rig.knob.getValue(), 0.6f);
    EXPECT_EQ (rig.log.gestures.size(), 2u);
}

TEST (KnobLifetime, AKnobDestroyedMidDragEndsItsGesture)
{
    ControlRig rig;
    // Declared outside the block, so the log is still listening when the knob is destroyed at its
    // end with the drag open.
    GestureLog log (rig.parameter ("rate"));
    {
        pellux::HeaderKnob knob (rig.processor, "rate", "RATE");
        knob.setBounds (0, 0, 58, 74);
        knob.mouseDown (mouseAt (knob, { 29.0f, 30.0f }));
        knob.mouseDrag (mouseAt (knob, { 29.0f, 10.0f }, { 29.0f, 30.0f }));
    }
    EXPECT_EQ (log.gestures, (std::vector<bool> { true, false }));
}
} // namespace

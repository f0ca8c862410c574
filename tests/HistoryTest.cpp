/*
 * Drives the processor's undo and redo stacks from outside: a test pushes a state, edits
 * parameters, then undoes or redoes and compares values, preset name, dirty flag and step anchor.
 * A push goes before the edit it protects, because an entry holds the state as it was at the push.
 * Wheel pushes also depend on a clock that the tests replace with a local variable, so time moves
 * only when a test says so. Counting entries is done by undoing until nothing is left, which
 * changes the processor, so checks on redo have to come first.
 */
#include "PresetFolderFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

using HistoryWithPresetFolder = PresetFolderFixture;

// Counts what the host is told, per parameter index.
struct HostNotifications final : juce::AudioProcessorListener
{
    // Registers at once, so edits made before construction are not counted. The processor must
    // outlive this object, because the destructor unregisters from it.
    explicit HostNotifications (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostNotifications() override { processor.removeListener (this); }

    // Reading changes[index] also inserts a zero entry, so a test that checks absence or size has
    // to use count() or have asserted the index before.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++changes[index]; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }

    juce::AudioProcessor& processor;
    std::map<int, int> changes;
    int gestures = 0;
};

// Knobs are only identities to the history, never looked into.
const pellux::KnobBase* knob (int which)
{
    // Two static bytes give two addresses that stay distinct and fixed for the whole run. Only 0
    // and 1 are valid arguments, and the result must not be dereferenced.
    static const char identities[2] {};
    return reinterpret_cast<const pellux::KnobBase*> (&identities[which]);
}

// Counts by emptying the stack: afterwards the processor stands at its oldest entry and the undone
// states lie on the redo stack. Call it last, or after the checks that need the current state.
int undoCount (PelluxAudioProcessor& processor)
{
    auto count = 0;
    for (; processor.canUndo(); ++count)
        processor.undo();
    return count;
}

TEST (History, SixtyFiveDistinctPushesKeepTheNewestSixtyFour)
{
    PelluxAudioProcessor processor;
    // The pushes store the default depth, then 1 to 64, while the last edit leaves 65 current.
    // That is 65 entries for 64 places, so the default drops out and the deepest undo lands on 1.
    for (int edit = 0; edit < 65; ++edit)
    {
        processor.pushUndoState();
        setPlainValue (processor, "depth", float (edit + 1));
    }

    EXPECT_EQ (undoCount (processor), 64);
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 1.0f) << "the state before the first edit is gone";
}

TEST (History, TwoPushesWithoutAnEditBetweenAddOneEntry)
{
    PelluxAudioProcessor processor;
    processor.pushUndoState();
    processor.pushUndoState();
    EXPECT_EQ (undoCount (processor), 1);
}

// Traced by depth: after the second push the stack holds 60 and 20. The undo takes 20 back as the
// current state, leaving 60 on the stack and 30 to redo. Setting 60 by hand makes the current
// state equal to that newest entry, so the push adds nothing and redo survives.
TEST (History, APushEqualToTheNewestEntryIsSkippedAndLeavesRedo)
{
    PelluxAudioProcessor processor;
    processor.pushUndoState();
    setPlainValue (processor, "depth", 20.0f);
    processor.pushUndoState();
    setPlainValue (processor, "depth", 30.0f);
    processor.undo();
    setPlainValue (processor, "depth", 60.0f); // back to the newest remaining entry

    processor.pushUndoState();

    EXPECT_TRUE (processor.canRedo());
    EXPECT_EQ (undoCount (processor), 1);
}

TEST (History, AfterAnUndoAPushThatChangesNothingStillEmptiesRedo)
{
    PelluxAudioProcessor processor;
    processor.pushUndoState();
    setPlainValue (processor, "sat", 40.0f);
    processor.undo();
    ASSERT_TRUE (processor.canRedo());

    // The undo emptied the stack, so there is no newest entry for this push to equal. It is stored
    // although the values have not moved, and storing an entry clears redo.
    processor.pushUndoState();

    EXPECT_FALSE (processor.canRedo());
    EXPECT_EQ (undoCount (processor), 1);
}

TEST_F (HistoryWithPresetFolder, OnlyTheValuesAndTheNameDecideWhetherAPushIsNew)
{
    processor.pushUndoState();
    processor.setStepAnchorIndex (3);
    setPlainValue (processor, "depth", 61.0f);
    // Raises the dirty flag while depth is 61. Setting depth back to 60 without another update
    // leaves the flag up, so at the next push the anchor and the flag differ from the entry but
    // the values do not.
    processor.updatePresetDirty();
    setPlainValue (processor, "depth", 60.0f);
    processor.pushUndoState();
    ASSERT_EQ (undoCount (processor), 1) << "anchor and dirty flag do not count";

    // The count above emptied the stack, so this push starts a fresh one. Saving then changes the
    // preset name and leaves the values alone, which makes the next push a second entry.
    processor.pushUndoState();
    ASSERT_TRUE (processor.saveUserPreset ("Same Values"));
    processor.pushUndoState();
    EXPECT_EQ (undoCount (processor), 2) << "the name counts";
}

// One run of wheel steps. The times, in seconds, and the knobs are read by the same index, so both
// lists need the same length.
struct WheelCase
{
    const char* description;
    std::vector<double> times;
    std::vector<int> knobs;
    int expectedSteps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WheelCase. Without it a failing case would be printed as raw bytes.
void PrintTo (const WheelCase& c, std::ostream* os)
{
    *os << c.description;
}

struct Coalescing : testing::TestWithParam<WheelCase>
{
};

TEST_P (Coalescing, WheelStepsOnOneKnobInsideTheWindowShareOneUndoStep)
{
    const auto& c = GetParam();
    PelluxAudioProcessor processor;
    double now = 0.0;
    // The clock captures the variable by reference, so assigning now before a push sets the time
    // which that push sees.
    processor.setCoalescingClock ([&now] { return now; });

    for (size_t i = 0; i < c.times.size(); ++i)
    {
        now = c.times[i];
        processor.pushUndoStateCoalesced (knob (c.knobs[i]));
        // A different value after each push keeps neighbouring states unequal. A missing entry can
        // then only come from coalescing, not from the rule that skips equal pushes.
        setPlainValue (processor, "depth", float (i + 1));
    }

    EXPECT_EQ (undoCount (processor), c.expectedSteps) << c.description;
}

std::vector<WheelCase> wheelCases()
{
    std::vector<double> every05, every08;
    for (int i = 0; i <= 20; ++i)
        every05.push_back (0.5 * i);
    for (int i = 0; i < 5; ++i)
        every08.push_back (0.8 * i);

    // The window runs from the previous step, not from the first: 21 steps spread over 10 s stay
    // one entry, as do steps at 0, 0.699 and 1.398. A gap of exactly 0.7 s is already outside. In
    // A, B, A the second A starts anew although the first was 0.2 s ago, since B came between.
    return {
        { "every 0.5 s for 10 s", every05, std::vector<int> (every05.size(), 0), 1 },
        { "0.8 s apart", every08, std::vector<int> (every08.size(), 0), 5 },
        { "exactly 0.7 s apart", { 0.0, 0.7, 1.4 }, { 0, 0, 0 }, 3 },
        { "just inside 0.7 s", { 0.0, 0.699, 1.398 }, { 0, 0, 0 }, 1 },
        { "knob A then knob B 0.2 s later", { 0.0, 0.2 }, { 0, 1 }, 2 },
        { "A, B, A", { 0.0, 0.1, 0.2 }, { 0, 1, 0 }, 3 },
    };
}

INSTANTIATE_TEST_SUITE_P (Table, Coalescing, testing::ValuesIn (wheelCases()));

TEST (History, AnyOtherPushBetweenWheelStepsStartsANewStep)
{
    PelluxAudioProcessor processor;
    double now = 50.0;
    processor.setCoalescingClock ([&now] { return now; });

    processor.pushUndoStateCoalesced (knob (0));
    setPlainValue (processor, "depth", 1.0f);
    now += 0.1;
    // The two wheel steps are 0.2 s apart on the same knob and would share an entry. This plain
    // push between them ends the run, giving three entries.
    processor.pushUndoState();
    setPlainValue (processor, "depth", 2.0f);
    now += 0.1;
    processor.pushUndoStateCoalesced (knob (0));
    setPlainValue (processor, "depth", 3.0f);

    EXPECT_EQ (undoCount (processor), 3);
}

TEST (History, UndoingAPresetLoadBringsBackValuesNameFlagReferenceAndAnchor)
{
    PelluxAudioProcessor processor;
    processor.loadFactoryPreset (8);
    processor.setStepAnchorName ("Slow Drift");
    setPlainValue (processor, "depth", 11.0f);
    // Has to run before the push, so that the entry carries the raised flag that the undo is
    // expected to bring back.
    processor.updatePresetDirty();
    const auto before = normalisedValues (processor);

    processor.pushUndoState();
    processor.loadFactoryPreset (4);
    processor.setStepAnchorName ("Helicopter");
    processor.undo();

    EXPECT_EQ (normalisedValues (processor), before);
    EXPECT_EQ (processor.getPresetName(), "Slow Drift");
    EXPECT_TRUE (processor.isPresetDirty());
    EXPECT_EQ (processor.getStepAnchorIndex(), 7);
}

TEST (History, UndoRestoresTheReferenceSoTheDirtyCheckComparesWithTheOldPreset)
{
    PelluxAudioProcessor processor;
    processor.loadFactoryPreset (8);
    processor.pushUndoState();
    processor.loadFactoryPreset (4);
    processor.undo();

    // The dirty check compares the current values with the stored reference. Had the undo brought
    // back the values but kept the reference of preset 4, this update would report a dirty preset.
    processor.updatePresetDirty();
    EXPECT_FALSE (processor.isPresetDirty()) << "the values are compared with the reference of \"Slow Drift\"";
    setPlainValue (processor, "depth", 36.0f);
    processor.updatePresetDirty();
    EXPECT_TRUE (processor.isPresetDirty());
}

TEST (History, UndoThenRedoReturnsExactlyToTheStateBeforeTheUndo)
{
    PelluxAudioProcessor processor;
    processor.loadFactoryPreset (2);
    processor.pushUndoState();
    processor.loadFactoryPreset (12);
    processor.setStepAnchorIndex (11);
    setPlainValue (processor, "rate", 0.9f);
    processor.updatePresetDirty();
    const auto values = normalisedValues (processor);
    // The saved blob is compared as a whole after redo, so it also covers saved state that the
    // separate checks below do not name.
    const auto blob = saveState (processor);

    processor.undo();
    ASSERT_EQ (processor.getPresetName(), "Gritty 8th Note");
    processor.redo();

    EXPECT_EQ (normalisedValues (processor), values);
    EXPECT_EQ (saveState (processor), blob);
    EXPECT_EQ (processor.getStepAnchorIndex(), 11);
    EXPECT_TRUE (processor.isPresetDirty());
    EXPECT_TRUE (processor.canUndo());
    EXPECT_FALSE (processor.canRedo());
}

TEST (History, UndoingBypassSwitchesItBackAndTellsTheHostOutsideAGesture)
{
    PelluxAudioProcessor processor;
    processor.pushUndoState();
    setPlainValue (processor, "bypass", 1.0f);

    // Attached after the edit, so the counts hold just what the undo sends. Bypass is parameter
    // index 0.
    HostNotifications host (processor);
    processor.undo();

    EXPECT_EQ (plainValue (processor, "bypass"), 0.0f);
    EXPECT_EQ (host.changes[0], 1);
    EXPECT_EQ (host.changes.size(), 1u) << "unchanged parameters are not sent again";
    EXPECT_EQ (host.gestures, 0);
}

TEST (History, AParameterWithinAMillionthOfTheEntryIsNotSetAgain)
{
    PelluxAudioProcessor processor;
    auto* rate = processor.parameterState.getParameter ("rate");
    auto* mix = processor.parameterState.getParameter ("mix");
    processor.pushUndoState();
    const auto rateBefore = rate->getValue();
    rate->setValueNotifyingHost (rateBefore + 0.0000005f);
    // Makes sure the nudge of 0.0000005 really reached the parameter. Had it been rounded away,
    // the check below would pass without testing the tolerance.
    ASSERT_NE (rate->getValue(), rateBefore);
    mix->setValueNotifyingHost (0.5f);

    HostNotifications host (processor);
    processor.undo();

    // Index 3 is rate and 12 is mix. The rate differs by half a millionth and is left alone, while
    // mix goes from 0.5 back to 1 and is sent once.
    EXPECT_EQ (host.changes.count (3), 0u);
    EXPECT_EQ (host.changes[12], 1);
    EXPECT_FLOAT_EQ (mix->getValue(), 1.0f);
}

TEST (History, UndoAndRedoOnEmptyStacksDoNothing)
{
    PelluxAudioProcessor processor;
    setPlainValue (processor, "depth", 3.0f);
    const auto before = snapshotOf (processor);
    processor.undo();
    processor.redo();
    EXPECT_TRUE (snapshotOf (processor) == before);
}

TEST (History, AHostRestoreEmptiesBothStacks)
{
    PelluxAudioProcessor processor;
    const auto blob = saveState (processor);
    processor.pushUndoState();
    setPlainValue (processor, "depth", 1.0f);
    processor.pushUndoState();
    setPlainValue (processor, "depth", 2.0f);
    processor.undo();
    // By depth, the undo stack now holds 60 and the redo stack holds 2. Both must be filled here,
    // or finding them empty after the restore would prove nothing.
    ASSERT_TRUE (processor.canUndo() && processor.canRedo());

    restoreState (processor, blob);

    EXPECT_FALSE (processor.canUndo());
    EXPECT_FALSE (processor.canRedo());
    processor.undo();
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 60.0f);
}

TEST (History, ARestoreForgetsTheKnobSoTheNextWheelStepIsANewStep)
{
    PelluxAudioProcessor processor;
    double now = 10.0;
    processor.setCoalescingClock ([&now] { return now; });
    const auto blob = saveState (processor);

    processor.pushUndoStateCoalesced (knob (0));
    restoreState (processor, blob);
    // Only 0.1 s has passed and the knob is the same, so a remembered knob would make the next
    // push join an entry that the restore has removed, leaving nothing to undo.
    now += 0.1;
    processor.pushUndoStateCoalesced (knob (0));

    EXPECT_TRUE (processor.canUndo());
}
} // namespace

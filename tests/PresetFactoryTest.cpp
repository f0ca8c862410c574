/*
 * Loads the built-in presets and compares every parameter with a table written in plain units.
 * Before a load, scramble() moves the controls so that values left over from the defaults cannot
 * pass for loaded ones. The tests also cover the name, the changed flag, the reset done by index
 * 0, indexes outside the list and state that a load must leave alone. Table indexes start at 1
 * because "Init" takes index 0.
 */
#include "StateProbe.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

// Each preset as a user would read it off the controls; choices are indexes.
struct FactoryRow
{
    int index;
    const char* name;
    float mode, depth, rate, syncstep, wave, smooth, swing, sat, width, panmode, pandepth, mix, output;
};

// The columns follow the field order of FactoryRow, and several neighbours have the same type, so
// a swapped pair would still compile.
const FactoryRow factoryRows[] = {
    { 1, "Brelo Talk", 2, 100, 5, 12, 0, 50.5f, 0, 7.5f, 0, 0, 0, 100, 0 },
    { 2, "Gritty 8th Note", 2, 85, 5, 6, 50, 10, 0, 45, 0, 0, 0, 100, 0 },
    { 3, "Classic Tremolo", 2, 60, 5, 0, 0, 20, 0, 0, 0, 0, 0, 100, 0 },
    { 4, "Helicopter", 2, 100, 18, 0, 50, 5, 0, 60, 0, 0, 0, 100, 0 },
    { 5, "Sidechain Pump", 2, 90, 5, 3, 100, 25, 0, 0, 0, 0, 0, 100, 0 },
    { 6, "Ping-Pong 16ths", 2, 100, 5, 9, 55, 8, 0, 10, 0, 2, 100, 100, 0 },
    { 7, "Random Chops", 2, 100, 5, 8, 50, 10, 45, 20, 0, 3, 80, 100, 0 },
    { 8, "Slow Drift", 0, 35, 0.8f, 0, 0, 30, 0, 0, 20, 0, 0, 100, 0 },
    { 9, "Warble Tape", 0, 55, 3.2f, 0, 25, 40, 0, 15, 10, 0, 0, 100, 0 },
    { 10, "Leslie Slow", 1, 70, 0.7f, 0, 0, 15, 0, 0, 40, 0, 0, 100, 0 },
    { 11, "Leslie Fast", 1, 80, 6.5f, 0, 0, 15, 0, 10, 50, 0, 0, 100, 0 },
    { 12, "Chorus Wash", 3, 50, 0.4f, 0, 0, 30, 0, 0, 60, 0, 0, 60, 0 },
    { 13, "Wide Swirl", 3, 70, 1.1f, 0, 25, 35, 0, 0, 90, 1, 40, 80, 0 },
};

// Moves every control away from every factory value, so a load has to set each one.
void scramble (PelluxAudioProcessor& processor)
{
    for (const auto* id : { "mode", "syncstep", "panmode" })
        setPlainValue (processor, id, 1.0f);
    // No row has 33.3 in these columns, nor the rate 11 or output -7 set below; a new preset has
    // to keep clear of them for the load test to keep its force.
    for (const auto* id : { "depth", "wave", "smooth", "swing", "sat", "width", "pandepth", "mix" })
        setPlainValue (processor, id, 33.3f);
    setPlainValue (processor, "rate", 11.0f);
    setPlainValue (processor, "output", -7.0f);
    setPlainValue (processor, "bypass", 1.0f);
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FactoryRow.
// Failures then show the index and name instead of raw bytes.
void PrintTo (const FactoryRow& row, std::ostream* os)
{
    *os << row.index << " " << row.name;
}

struct FactoryPresetLoad : testing::TestWithParam<FactoryRow>
{
};

TEST_P (FactoryPresetLoad, SetsEveryValueOfTheTableSwitchesBypassOffAndIsClean)
{
    const auto& row = GetParam();
    PelluxAudioProcessor processor;
    scramble (processor);
    processor.updatePresetDirty();
    // The flag must be set before the load, otherwise finding it clear afterwards would say
    // nothing.
    ASSERT_TRUE (processor.isPresetDirty());

    processor.loadFactoryPreset (row.index);

    const std::pair<const char*, float> expected[] = {
        { "bypass", 0 },          { "mode", row.mode },   { "depth", row.depth },       { "rate", row.rate },
        { "syncstep", row.syncstep }, { "wave", row.wave }, { "smooth", row.smooth },   { "swing", row.swing },
        { "sat", row.sat },       { "width", row.width }, { "panmode", row.panmode },   { "pandepth", row.pandepth },
        { "mix", row.mix },       { "output", row.output },
    };

    // Values pass through the 0 to 1 range and pick up float error, so the tolerance grows with
    // them: 0.01 at 100, but never below 0.0001, which also covers zero.
    for (const auto& [id, value] : expected)
        EXPECT_NEAR (plainValue (processor, id), value, 1.0e-4f * std::max (1.0f, value)) << row.name << " " << id;

    EXPECT_EQ (processor.getPresetName(), row.name);
    EXPECT_EQ (processor.getFactoryPresetNames()[row.index], row.name);
    EXPECT_FALSE (processor.isPresetDirty());
    processor.updatePresetDirty();
    EXPECT_FALSE (processor.isPresetDirty()) << "the reference is the loaded values";
}

INSTANTIATE_TEST_SUITE_P (AllThirteen, FactoryPresetLoad, testing::ValuesIn (factoryRows));

TEST (FactoryPresets, NamesStartWithInitThenFollowTheTable)
{
    PelluxAudioProcessor processor;
    const auto names = processor.getFactoryPresetNames();
    ASSERT_EQ (names.size(), 14);
    EXPECT_EQ (names[0], "Init");
    for (const auto& row : factoryRows)
        EXPECT_EQ (names[row.index], row.name);
}

TEST (FactoryPresets, InitResetsEveryParameterBypassIncludedAndNamesItInit)
{
    // An untouched processor supplies the expected defaults, so this test needs no change when a
    // default does.
    PelluxAudioProcessor fresh;
    PelluxAudioProcessor processor;
    // Loading another preset first gives the processor a different name, so "Init" at the end must
    // come from the reset.
    processor.loadFactoryPreset (7);
    scramble (processor);

    processor.loadFactoryPreset (0);

    EXPECT_EQ (normalisedValues (processor), normalisedValues (fresh));
    EXPECT_EQ (plainValue (processor, "bypass"), 0.0f);
    EXPECT_EQ (processor.getPresetName(), "Init");
    EXPECT_FALSE (processor.isPresetDirty());
}

TEST (FactoryPresets, AnIndexOutsideTheListChangesNothing)
{
    // 14 is the first index past the end, as the list holds "Init" and thirteen presets.
    for (const auto index : { 14, -1, 1000 })
    {
        PelluxAudioProcessor processor;
        processor.loadFactoryPreset (5);
        // The processor is given an edited value, a set flag and an undo entry, so the comparison
        // of the two snapshots can notice if a refused load resets or adds anything.
        setPlainValue (processor, "depth", 12.0f);
        processor.updatePresetDirty();
        processor.pushUndoState();
        const auto before = snapshotOf (processor);

        processor.loadFactoryPreset (index);

        EXPECT_TRUE (snapshotOf (processor) == before) << index;
    }
}

TEST (FactoryPresets, ALoadLeavesTheStepAnchorWhereItWas)
{
    PelluxAudioProcessor processor;
    // 4 differs from the -1 of a new processor, so a load that reset the anchor would be noticed.
    processor.setStepAnchorIndex (4);
    processor.loadFactoryPreset (9);
    EXPECT_EQ (processor.getStepAnchorIndex(), 4);
}
} // namespace

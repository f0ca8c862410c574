/*
 * Checks when a preset counts as changed. Setting a parameter does not settle that by itself:
 * updatePresetDirty() has to compare the values before isPresetDirty() is asked. Once set, the
 * flag stays until markPresetClean() or a load, even if the values return to where they were.
 */
#include "StateProbe.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

TEST (PresetDirty, SwitchingBypassNeverMakesThePresetDirty)
{
    PelluxAudioProcessor processor;
    setPlainValue (processor, "bypass", 1.0f);
    processor.updatePresetDirty();
    EXPECT_FALSE (processor.isPresetDirty());
}

struct OneStep : testing::TestWithParam<const char*>
{
};

TEST_P (OneStep, OfAnyOtherParameterMakesItDirtyAndStepsBackDoNotClearIt)
{
    PelluxAudioProcessor processor;
    // This preset has mode at 3, the end of its range, which exercises the step downwards below.
    processor.loadFactoryPreset (13);
    auto* parameter = processor.parameterState.getParameter (GetParam());
    const auto original = parameter->getValue();
    const auto& range = parameter->getNormalisableRange();
    const auto plain = parameter->convertFrom0to1 (original);
    const auto step = range.interval > 0.0f ? range.interval : 0.01f; // one step of the control
    // Steps up unless that would leave the range: mode 3 + 1 is past the end, so it moves to 2
    // instead.
    const auto moved = plain + step <= range.end ? plain + step : plain - step;

    parameter->setValueNotifyingHost (parameter->convertTo0to1 (moved));
    // If the range snapped the step away, the checks that follow would prove nothing.
    ASSERT_NE (parameter->getValue(), original);
    processor.updatePresetDirty();
    EXPECT_TRUE (processor.isPresetDirty());

    parameter->setValueNotifyingHost (original);
    processor.updatePresetDirty();
    EXPECT_TRUE (processor.isPresetDirty());

    processor.markPresetClean();
    EXPECT_FALSE (processor.isPresetDirty());
}

INSTANTIATE_TEST_SUITE_P (Parameters, OneStep,
                          testing::Values ("mode", "depth", "rate", "syncstep", "wave", "smooth", "swing", "sat",
                                           "width", "panmode", "pandepth", "mix", "output"));

TEST (PresetDirty, AMoveWithinTheThresholdIsNoChange)
{
    PelluxAudioProcessor processor;
    auto* rate = processor.parameterState.getParameter ("rate");
    // The move is 0.00005 of the normalised range, small enough to be treated as rounding noise.
    rate->setValueNotifyingHost (rate->getValue() + 0.00005f);
    processor.updatePresetDirty();
    EXPECT_FALSE (processor.isPresetDirty());
}

TEST (PresetDirty, ANewInstanceIsInitAndClean)
{
    PelluxAudioProcessor processor;
    EXPECT_EQ (processor.getPresetName(), "Init");
    processor.updatePresetDirty();
    EXPECT_FALSE (processor.isPresetDirty());
    EXPECT_EQ (processor.getStepAnchorIndex(), -1);
    EXPECT_FALSE (processor.canUndo());
    EXPECT_FALSE (processor.canRedo());
}
} // namespace

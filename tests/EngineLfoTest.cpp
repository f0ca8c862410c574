/*
 * Feeds the engine short blocks, mostly of silence, and checks the rate, phase, step index and pan
 * it publishes against values worked out by hand. A test sets the rig's params and transport,
 * processes a block and then reads the engine. Block lengths are part of the expectations, because
 * the rate and the host anchor are taken once a block. Unless a test gives the rig another sample
 * rate, the sums assume 48 kHz.
 */
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
using pellux::test::EngineRig;

constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<double>::infinity();

// The rate and phase are the expected results; the free rate asked for is fixed at 7 Hz in the
// test, so 7.0 here marks a case that falls back to it.
struct SyncCase
{
    const char* name;
    int syncStep;
    // In order: tempo, position in quarter notes, playing, tempo reported.
    pellux::HostTransport transport;
    double rateHz;
    // Counted in cycles: the position divided by the step's length, so quarter note 3.0 in eighths
    // (0.5) is 6.0.
    double phaseAtBlockStart;
};

class EngineSync : public testing::TestWithParam<SyncCase> {};

TEST_P (EngineSync, TakesItsRateAndPhaseFromTheHost)
{
    const auto& c = GetParam();
    EngineRig rig;
    // No synced case in the table comes out at 7 Hz, so the rate alone tells which source the
    // engine used.
    rig.params.rateHz = 7.0;
    rig.params.syncStep = c.syncStep;
    rig.transport = c.transport;
    // One sample leaves lastPhase at the start of the block and currentPhase exactly one increment
    // later.
    rig.processConstant (1, 0.0f);

    EXPECT_DOUBLE_EQ (rig.engine.currentRate(), c.rateHz);
    // Without swing the published phase is the position within the cycle.
    EXPECT_DOUBLE_EQ (rig.engine.lastPhase, c.phaseAtBlockStart - std::floor (c.phaseAtBlockStart));
    EXPECT_DOUBLE_EQ (rig.engine.currentPhase(), c.phaseAtBlockStart + c.rateHz / 48000.0);
}

// The rate is tempo / 60 / step length: a quarter triplet lasts 2/3 of a quarter, so 120 gives 2 /
// (2/3) = 3 Hz, and position 1.25 gives phase 1.875. A finite tempo of 0 or 1 is replaced by 120
// and stays synced, while one that is not finite drops to the free rate. A position that is not
// finite costs only the anchor: the rate stays synced and the phase runs from 0.
INSTANTIATE_TEST_SUITE_P (Cases, EngineSync, testing::Values (
    SyncCase { "eighthAt120Playing", 6, { 120.0, 3.0, true, true }, 4.0, 6.0 },
    SyncCase { "quarterTripletAt120", 5, { 120.0, 1.25, true, true }, 3.0, 1.875 },
    SyncCase { "wholeNoteAt90", 1, { 90.0, 10.0, true, true }, 0.375, 2.5 },
    SyncCase { "dottedSixteenthAt150", 10, { 150.0, 0.75, true, true }, 150.0 / 60.0 / 0.375, 2.0 },
    SyncCase { "tempoZeroCountsAs120", 6, { 0.0, 3.0, true, true }, 4.0, 6.0 },
    SyncCase { "tempoOneCountsAs120", 6, { 1.0, 3.0, true, true }, 4.0, 6.0 },
    SyncCase { "stoppedKeepsItsOwnPhase", 6, { 120.0, 3.0, false, true }, 4.0, 0.0 },
    SyncCase { "noTempoRunsFree", 6, { 120.0, 3.0, true, false }, 7.0, 0.0 },
    SyncCase { "freeStepIgnoresTheTempo", 0, { 120.0, 3.0, true, true }, 7.0, 0.0 },
    SyncCase { "nanTempoCountsAsNotReported", 6, { notANumber, 3.0, true, true }, 7.0, 0.0 },
    SyncCase { "infiniteTempoCountsAsNotReported", 6, { infinity, 3.0, true, true }, 7.0, 0.0 },
    SyncCase { "nanPositionCountsAsNotReported", 6, { 120.0, notANumber, true, true }, 4.0, 0.0 },
    SyncCase { "infinitePositionCountsAsNotReported", 6, { 120.0, -infinity, true, true }, 4.0, 0.0 }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (EngineSync, PlayingReanchorsEveryBlockStoppedRunsOn)
{
    for (const bool playing : { true, false })
    {
        EngineRig rig;
        rig.params.syncStep = 6;
        rig.transport = { 120.0, 0.0, playing, true };
        rig.processConstant (256, 0.0f);
        const auto afterOne = rig.engine.currentPhase();
        // The transport still says position 0, so a playing engine starts again from phase 0 and
        // ends at 256 * 4 / 48000 = 0.0213 as before, while a stopped one runs on to twice that.
        rig.processConstant (256, 0.0f);

        EXPECT_NEAR (afterOne, 256 * 4.0 / 48000.0, 1e-12);
        EXPECT_NEAR (rig.engine.currentPhase(), (playing ? 1 : 2) * afterOne, 1e-12) << "playing " << playing;
    }
}

TEST (EngineRate, GlidesOnceABlockTowardANewFreeRate)
{
    EngineRig rig;
    rig.setFreeRate (5.0);
    rig.processConstant (512, 0.0f);
    EXPECT_EQ (rig.engine.currentRate(), 5.0);

    rig.params.rateHz = 10.0;
    rig.processConstant (512, 0.0f);
    // The distance to the target shrinks with a time constant of 0.6 s, 28800 samples: 5 *
    // exp(-512 / 28800) = 4.912 Hz remain, so the rate is 5.088 Hz.
    EXPECT_NEAR (rig.engine.currentRate(), 10.0 - 5.0 * std::exp (-512.0 / (0.6 * 48000.0)), 1e-12);

    // A block of another length shows that the glide depends on the time passed and not on the
    // number of blocks: 512 + 64 samples leave 5 * exp(-0.02) Hz.
    rig.processConstant (64, 0.0f);
    EXPECT_NEAR (rig.engine.currentRate(), 10.0 - 5.0 * std::exp (-576.0 / (0.6 * 48000.0)), 1e-12);
}

TEST (EngineRate, TheFirstBlockAfterAPrepareTakesItsRateAtOnce)
{
    EngineRig rig;
    rig.setFreeRate (5.0);
    rig.processConstant (512, 0.0f);

    // Without the prepare this block would glide from 5 Hz; the exact comparison below shows that
    // no trace of the old rate is left.
    rig.engine.prepare (44100.0);
    rig.params.rateHz = 12.0;
    rig.processConstant (512, 0.0f);
    EXPECT_EQ (rig.engine.currentRate(), 12.0);
}

TEST (EngineRate, LeavingSyncGlidesFromTheLastSyncedRate)
{
    EngineRig rig;
    rig.params.syncStep = 6;
    rig.transport = { 120.0, 0.0, true, true };
    rig.processConstant (512, 0.0f);

    // The synced rate was 120 / 60 / 0.5 = 4 Hz, so the glide has 6 Hz to cover and stands at
    // about 4.106 Hz after one block.
    rig.setFreeRate (10.0);
    rig.processConstant (512, 0.0f);
    EXPECT_NEAR (rig.engine.currentRate(), 10.0 - 6.0 * std::exp (-512.0 / (0.6 * 48000.0)), 1e-12);
}

// Each rig is new, so its first block takes the held rate at once and it can be compared exactly.
// NaN lands on the lower limit.
TEST (EngineRate, AFreeRateIsHeldBetweenAHundredthAndThirtyHertz)
{
    for (const auto& [asked, held] : { std::pair { 0.0, 0.01 }, std::pair { 100.0, 30.0 }, std::pair { notANumber, 0.01 },
                                       std::pair { infinity, 30.0 } })
    {
        EngineRig rig;
        rig.setFreeRate (asked);
        rig.processConstant (64, 0.0f);
        EXPECT_EQ (rig.engine.currentRate(), held) << asked;
    }
}

// Runs the rig one sample per block and records `reading` after each.
template <typename Reading>
std::vector<double> sampleBySample (EngineRig& rig, int count, Reading reading)
{
    std::vector<double> readings;
    for (int sample = 0; sample < count; ++sample)
    {
        // With blocks of one sample, each reading belongs to exactly one sample.
        rig.processConstant (1, 0.0f);
        readings.push_back ((double) reading (rig.engine));
    }
    return readings;
}

struct SwingCase
{
    // The expected share is 0.5 + swing / 6, taken of the whole pair of cycles.
    double swing;
    double firstCycleShare;
};

class EngineSwing : public testing::TestWithParam<SwingCase> {};

// Sample by sample, the published phase wraps at the end of each cycle of the pair.
TEST_P (EngineSwing, StretchesTheFirstCycleOfEachPair)
{
    // At 1000 Hz and 1 Hz a cycle is 1000 samples and a pair 2000, so sample counts read directly
    // as phase.
    EngineRig rig (1000.0);
    rig.setFreeRate (1.0);
    rig.params.swing = GetParam().swing;

    const auto phases = sampleBySample (rig, 4000, [] (const pellux::Engine& e) { return e.lastPhase; });
    std::vector<int> wraps;
    for (size_t sample = 1; sample < phases.size(); ++sample)
        if (phases[sample] < phases[sample - 1])
            wraps.push_back ((int) sample);

    // Full swing wraps near samples 1333, 2000 and 3333. The end of the second pair would be
    // sample 4000, one past the last reading, so there is no fourth wrap.
    ASSERT_EQ (wraps.size(), 3u);
    EXPECT_NEAR (wraps[0] / 2000.0, GetParam().firstCycleShare, 0.001);
    EXPECT_NEAR (wraps[1], 2000, 1);
    EXPECT_NEAR ((wraps[2] - 2000) / 2000.0, GetParam().firstCycleShare, 0.001);
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineSwing, testing::Values (
    SwingCase { 0.0, 0.5 }, SwingCase { 0.5, 7.0 / 12.0 }, SwingCase { 1.0, 2.0 / 3.0 }));

struct FirstStepCase
{
    int panMode;
    // The expected sign of lastPan; positive is to the right.
    double panSign;
};

class EngineFirstStep : public testing::TestWithParam<FirstStepCase> {};

// At phase 0 the step is already -1, not 0, so a fresh LFO takes a step on its first sample.
TEST_P (EngineFirstStep, TheFirstSampleAfterAResetTakesAStep)
{
    EngineRig rig;
    rig.params.panMode = GetParam().panMode;
    rig.params.panDepth = 1.0;

    rig.processConstant (1, 0.0f);
    EXPECT_EQ (rig.engine.currentStepIndex(), -1);
    EXPECT_GT (rig.engine.lastPan * GetParam().panSign, 0.0);

    rig.processConstant (100, 0.0f);
    // The reset puts the index back to 0, which differs from the -1 of phase 0, so the next sample
    // counts as a new step again.
    rig.engine.reset();
    EXPECT_EQ (rig.engine.currentStepIndex(), 0);
    rig.processConstant (1, 0.0f);
    EXPECT_EQ (rig.engine.currentStepIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineFirstStep, testing::Values (
    FirstStepCase { pellux::panPingPong, 1.0 }, FirstStepCase { pellux::panRandom, -1.0 }));

TEST (EngineRandomPan, TheFirstTargetAfterConstructionComesFromTheSeed)
{
    EngineRig rig;
    // A cycle lasts 100 s, so the pan can settle on its first target before another step replaces
    // it.
    rig.setFreeRate (0.01);
    rig.params.panDepth = 1.0;

    // Settle the pan depth with the pan off (so no random step is drawn), then restart the LFO.
    rig.params.panMode = pellux::panOff;
    rig.settle (1.0);
    rig.engine.reset();

    rig.params.panMode = pellux::panRandom;
    rig.settle (1.0);
    // Pins the seed and the first number drawn from it; an extra draw before this point would
    // change the target.
    EXPECT_NEAR (rig.engine.lastPan, -0.3668129327, 1e-9);
}

struct StepCase
{
    double wave;
    double trough; // where the shifted gain shape bottoms out: phase offset plus skew
};

class EngineSteps : public testing::TestWithParam<StepCase> {};

TEST_P (EngineSteps, EveryCycleIsOneStepAtTheGainTrough)
{
    EngineRig rig (1000.0);
    rig.setFreeRate (1.0);
    rig.params.wave = GetParam().wave;

    const auto indices = sampleBySample (rig, 3000, [] (const pellux::Engine& e) { return e.currentStepIndex(); });
    // The index before the first sample counts as 0, as after a reset, so the move to -1 on sample
    // 0 is recorded as a step.
    std::vector<int> steps;
    for (size_t sample = 0; sample < indices.size(); ++sample)
        if (indices[sample] != (sample == 0 ? 0.0 : indices[sample - 1]))
            steps.push_back ((int) sample);

    const auto trough = 1000.0 * GetParam().trough;
    // For a trough of 0.97 the steps fall on samples 0, 970, 1970 and 2970, and the index runs -1,
    // 0, 1, 2.
    ASSERT_EQ (steps.size(), 4u);
    EXPECT_EQ (steps[0], 0);
    EXPECT_NEAR (steps[1], trough, 1.0);
    EXPECT_NEAR (steps[2], trough + 1000.0, 1.0);
    EXPECT_NEAR (steps[3], trough + 2000.0, 1.0);
    EXPECT_EQ (rig.engine.currentStepIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineSteps, testing::Values (
    StepCase { 0.75, 0.97 }, StepCase { 0.5, 0.75 }, StepCase { 0.6, 0.838 }, StepCase { 0.0, 0.5 }));

struct FoldCase
{
    double phaseAtBlockEnd;
    double phaseAfterFold;
};

class EnginePhaseFold : public testing::TestWithParam<FoldCase> {};

// At 1024 Hz and 1 Hz the increment is an exact power of two, so the block ends on the phase asked.
TEST_P (EnginePhaseFold, KeepsThePositionWithinThePairOfCycles)
{
    const auto& c = GetParam();
    EngineRig rig (1024.0);
    // Step 3 is a quarter note, so at tempo 60 the rate is 1 Hz and the host position is the phase
    // itself.
    rig.params.syncStep = 3;
    rig.transport = { 60.0, c.phaseAtBlockEnd - 1.0 / 1024.0, true, true };
    rig.processConstant (1, 0.0f);
    EXPECT_EQ (rig.engine.currentPhase(), c.phaseAfterFold);
}

// The fold takes off whole pairs, since swing needs to know which cycle of the pair it is in: 1e9
// is even, so 1e9 + 7 becomes 1. Just below 1e9 the phase is left alone.
INSTANTIATE_TEST_SUITE_P (Cases, EnginePhaseFold, testing::Values (
    FoldCase { 1.0e9 + 1.5, 1.5 },
    FoldCase { 1.0e9 + 0.25, 0.25 },
    FoldCase { 1.0e9 + 7.0, 1.0 },
    FoldCase { 1.0e9 - 0.5, 1.0e9 - 0.5 }));

TEST (EngineBypass, LeavesTheBuffersUntouchedAndTheEngineFrozen)
{
    // Both rigs get the same history; only one of them then sees the blocks that must have no
    // effect.
    EngineRig bypassed, plain;
    for (auto* rig : { &bypassed, &plain })
    {
        rig->params.mode = pellux::modeDrift;
        rig->params.saturation = 0.5;
        rig->params.panMode = pellux::panRandom;
        rig->params.panDepth = 0.8;
        rig->params.width = 0.3;
        rig->process (pellux::test::noise (1500, 1));
    }

    const pellux::test::StereoSignal input { pellux::test::noise (700, 2), pellux::test::noise (700, 3) };
    const auto phase = bypassed.engine.currentPhase();

    // A bypassed block and an empty one that is not bypassed must both leave everything as it was.
    for (const auto& [bypass, n] : { std::pair { true, 700 }, std::pair { false, 0 } })
    {
        bypassed.params.bypass = bypass;
        auto untouched = input;
        bypassed.engine.process (untouched.left.data(), untouched.right.data(), n, bypassed.params, bypassed.transport);
        EXPECT_EQ (untouched.left, input.left);
        EXPECT_EQ (untouched.right, input.right);
        EXPECT_EQ (bypassed.engine.currentPhase(), phase);
    }

    bypassed.params.bypass = false;
    // The exact match with the rig that never saw those blocks also covers state that has no
    // accessor, such as the delayed audio.
    const auto resumed = bypassed.process (input);
    const auto reference = plain.process (input);
    EXPECT_EQ (resumed.left, reference.left);
    EXPECT_EQ (resumed.right, reference.right);
    EXPECT_EQ (bypassed.engine.lastPan, plain.engine.lastPan);
}
} // namespace

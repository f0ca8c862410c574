/*
 * Feeds the engine random, non-finite and steady settings through EngineRig and checks what comes
 * out. The noise test looks for bad samples while parameters jump about. The two broken-value
 * tests run a pair of rigs over identical noise, one with the bad value and one with the finite
 * value it should count as, and demand equal output. The real-time test calls the engine directly,
 * because passing signals through the rig would itself allocate.
 */
#include "AllocationCounter.h"
#include "EngineRig.h"
#include "LockCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>

namespace
{
using pellux::test::EngineRig;
using pellux::test::noise;
using pellux::test::StereoSignal;

constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<double>::infinity();

// Zero passes, because fpclassify keeps it apart from the subnormals. The bound of 100 catches a
// runaway that is still finite; the noise going in stays within 0.5 either side of zero.
bool isCleanSample (float s)
{
    return std::isfinite (s) && std::fpclassify (s) != FP_SUBNORMAL && std::abs (s) < 100.0f;
}

// The draws come off one generator in this order, and saturation takes one draw or two, so adding
// or moving a line changes the fields after it and later calls.
pellux::BlockParams randomParams (std::mt19937& random)
{
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    const auto choice = [&random] (int highest) { return std::uniform_int_distribution<int> (0, highest) (random); };

    pellux::BlockParams p;
    p.bypass = unit (random) < 0.05;
    p.mode = choice (3);
    p.depth = unit (random);
    // Spreads the rate evenly over octaves from 0.05 to 20 Hz: a draw of 0.5 gives 0.05 * 20 = 1
    // Hz, where a linear spread would rarely give slow rates.
    p.rateHz = 0.05 * std::pow (400.0, unit (random));
    p.syncStep = choice (12);
    p.wave = unit (random);
    p.smooth = unit (random);
    p.swing = unit (random);
    p.saturation = unit (random) < 0.5 ? 0.0 : unit (random);
    p.width = unit (random);
    p.panMode = choice (3);
    p.panDepth = unit (random);
    p.mix = unit (random);
    p.outputDb = -24.0 + 36.0 * unit (random);
    return p;
}

class EngineNoise : public testing::TestWithParam<std::tuple<double, int>> {};

TEST_P (EngineNoise, NeverOutputsNaNInfinityOrDenormalsWhateverTheParameters)
{
    const auto [sampleRate, blockSize] = GetParam();
    EngineRig rig (sampleRate);
    std::mt19937 random ((unsigned) blockSize * 7u + (unsigned) sampleRate);
    std::uniform_real_distribution<double> unit (0.0, 1.0);

    // Half a second, or 24 blocks where that is longer, so large blocks still see several
    // parameter changes: 4096 at 48000 Hz gives 98304 samples, not 24000.
    const auto total = std::max ((int) (0.5 * sampleRate), 24 * blockSize);
    double ppq = 0.0;
    for (int done = 0, block = 0; done < total; done += blockSize, ++block)
    {
        if (block == 0 || unit (random) < 0.25)
        {
            rig.params = randomParams (random);
            rig.transport = { 40.0 + 200.0 * unit (random), ppq, unit (random) < 0.5, unit (random) < 0.7 };
        }

        const auto out = rig.process (StereoSignal { noise (blockSize, (unsigned) block), noise (blockSize, (unsigned) block + 99u) });
        for (int k = 0; k < blockSize; ++k)
        {
            ASSERT_TRUE (isCleanSample (out.left[(size_t) k])) << "block " << block << " sample " << k << ": " << out.left[(size_t) k];
            ASSERT_TRUE (isCleanSample (out.right[(size_t) k])) << "block " << block << " sample " << k << ": " << out.right[(size_t) k];
        }

        // Moves the position on by the beats this block lasted, so a kept transport runs on
        // without a jump: 512 samples at 48000 Hz and 120 bpm are about 0.0213 beats.
        ppq += blockSize / sampleRate * rig.transport.bpm / 60.0;
        rig.transport.ppq = ppq;
    }
}

INSTANTIATE_TEST_SUITE_P (RatesAndBlocks, EngineNoise,
                          testing::Combine (testing::Values (44100.0, 48000.0, 96000.0), testing::Values (1, 7, 64, 512, 4096)));

// Runs the same noise through every mode with saturation and auto-pan on.
std::vector<StereoSignal> throughEveryMode (EngineRig& rig)
{
    std::vector<StereoSignal> outputs;
    // The engine is not prepared again between modes, so what it keeps from one mode runs into the
    // next, and two runs compare only if they take the modes in the same order. The transport
    // stays as the caller set it.
    for (const int mode : { pellux::modeDrift, pellux::modeSpin, pellux::modeChop, pellux::modeSwirl })
    {
        rig.params.mode = mode;
        for (unsigned block = 0; block < 3; ++block)
            outputs.push_back (rig.process (StereoSignal { noise (512, block), noise (512, block + 50u) }));
    }
    return outputs;
}

void expectClean (const std::vector<StereoSignal>& outputs)
{
    for (const auto& out : outputs)
        for (size_t k = 0; k < out.left.size(); ++k)
            ASSERT_TRUE (isCleanSample (out.left[k]) && isCleanSample (out.right[k])) << k;
}

// Compares without a tolerance, which works because both rigs start fresh and get the same seeds.
// A NaN would fail even against a NaN, and the size check keeps the index inside both lists.
void expectSameOutputs (const std::vector<StereoSignal>& out, const std::vector<StereoSignal>& expected)
{
    ASSERT_EQ (out.size(), expected.size());
    for (size_t block = 0; block < out.size(); ++block)
    {
        ASSERT_EQ (out[block].left, expected[block].left) << block;
        ASSERT_EQ (out[block].right, expected[block].right) << block;
    }
}

EngineRig everyStageOn()
{
    EngineRig rig;
    rig.params.saturation = 0.4;
    rig.params.panMode = pellux::panRandom;
    rig.params.panDepth = 0.7;
    rig.params.width = 0.3;
    rig.params.syncStep = 6;
    return rig;
}

struct TransportCase
{
    const char* name;
    pellux::HostTransport broken;
    pellux::HostTransport equivalent;
};

class EngineBrokenTransport : public testing::TestWithParam<TransportCase> {};

TEST_P (EngineBrokenTransport, CountsANonFiniteValueAsNotReported)
{
    auto broken = everyStageOn(), reference = everyStageOn();
    broken.transport = GetParam().broken;
    reference.transport = GetParam().equivalent;

    const auto out = throughEveryMode (broken);
    expectClean (out);
    expectSameOutputs (out, throughEveryMode (reference));
}

// A non-finite tempo matches 120 with the last flag off, while the position of 2.0 stays in use. A
// non-finite position matches 0.0 and leaves the tempo of 128 and both flags alone.
INSTANTIATE_TEST_SUITE_P (Cases, EngineBrokenTransport, testing::Values (
    TransportCase { "nanTempo", { notANumber, 2.0, true, true }, { 120.0, 2.0, true, false } },
    TransportCase { "infiniteTempo", { infinity, 2.0, true, true }, { 120.0, 2.0, true, false } },
    TransportCase { "negativeInfiniteTempo", { -infinity, 2.0, false, true }, { 120.0, 2.0, false, false } },
    TransportCase { "nanPosition", { 128.0, notANumber, true, true }, { 128.0, 0.0, true, true } },
    TransportCase { "infinitePosition", { 128.0, infinity, true, true }, { 128.0, 0.0, true, true } }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

struct ParameterCase
{
    const char* name;
    double pellux::BlockParams::*field;
    double broken;
    double equivalent;
};

class EngineBrokenParameter : public testing::TestWithParam<ParameterCase> {};

// A NaN lands on the low end of the parameter's range and an infinity on the nearer end.
TEST_P (EngineBrokenParameter, IsHeldToItsRangeAndLeavesNoTrace)
{
    const auto& c = GetParam();
    auto broken = everyStageOn(), reference = everyStageOn();
    broken.params.*c.field = c.broken;
    reference.params.*c.field = c.equivalent;

    const auto out = throughEveryMode (broken);
    expectClean (out);
    expectSameOutputs (out, throughEveryMode (reference));

    // The same engine runs on with a good value: had the broken one got into a smoother or other
    // kept state, it could still show here. The reference is not restored, so only clean samples
    // are asked for, not equal ones.
    broken.params.*c.field = everyStageOn().params.*c.field;
    expectClean (throughEveryMode (broken));
}

// The limits are wider than what randomParams draws: the rate is held to 0.01 to 30 Hz against
// 0.05 to 20, and the output to -60 to 24 dB against -24 to 12.
INSTANTIATE_TEST_SUITE_P (Cases, EngineBrokenParameter, testing::Values (
    ParameterCase { "depthNaN", &pellux::BlockParams::depth, notANumber, 0.0 },
    ParameterCase { "depthInfinite", &pellux::BlockParams::depth, infinity, 1.0 },
    ParameterCase { "rateNaN", &pellux::BlockParams::rateHz, notANumber, 0.01 },
    ParameterCase { "rateInfinite", &pellux::BlockParams::rateHz, infinity, 30.0 },
    ParameterCase { "waveNaN", &pellux::BlockParams::wave, notANumber, 0.0 },
    ParameterCase { "waveNegativeInfinite", &pellux::BlockParams::wave, -infinity, 0.0 },
    ParameterCase { "smoothNaN", &pellux::BlockParams::smooth, notANumber, 0.0 },
    ParameterCase { "smoothInfinite", &pellux::BlockParams::smooth, infinity, 1.0 },
    ParameterCase { "swingNaN", &pellux::BlockParams::swing, notANumber, 0.0 },
    ParameterCase { "saturationNaN", &pellux::BlockParams::saturation, notANumber, 0.0 },
    ParameterCase { "saturationInfinite", &pellux::BlockParams::saturation, infinity, 1.0 },
    ParameterCase { "widthNaN", &pellux::BlockParams::width, notANumber, 0.0 },
    ParameterCase { "widthInfinite", &pellux::BlockParams::width, infinity, 1.0 },
    ParameterCase { "panDepthNaN", &pellux::BlockParams::panDepth, notANumber, 0.0 },
    ParameterCase { "mixNaN", &pellux::BlockParams::mix, notANumber, 0.0 },
    ParameterCase { "mixNegativeInfinite", &pellux::BlockParams::mix, -infinity, 0.0 },
    ParameterCase { "outputNaN", &pellux::BlockParams::outputDb, notANumber, -60.0 },
    ParameterCase { "outputInfinite", &pellux::BlockParams::outputDb, infinity, 24.0 }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (EngineRealTime, ProcessNeitherAllocatesNorLocks)
{
    for (const int mode : { pellux::modeDrift, pellux::modeSpin, pellux::modeChop, pellux::modeSwirl })
    {
        for (const int panMode : { pellux::panOff, pellux::panAuto, pellux::panPingPong, pellux::panRandom })
        {
            auto rig = everyStageOn();
            rig.params.mode = mode;
            rig.params.panMode = panMode;
            rig.transport = { 128.0, 3.0, true, true };
            StereoSignal signal { noise (512, 1), noise (512, 2) };

            // While the controls glide, and once they have settled (where other paths run).
            for (const auto settled : { false, true })
            {
                // Has to come before the counters, since settle builds a vector for each block.
                // One second is 48000 samples: 93 blocks of 512 and one of 384.
                if (settled)
                    rig.settle (1.0, 0.25f);

                pellux::test::ScopedAllocationCounter allocations;
                pellux::test::ScopedLockCounter locks;
                // Works in place on a signal made earlier, so the counted stretch holds nothing
                // but engine calls, and each block takes the last one's output as its input.
                for (int block = 0; block < 8; ++block)
                    rig.engine.process (signal.left.data(), signal.right.data(), 512, rig.params, rig.transport);

                EXPECT_EQ (allocations.allocations(), 0u) << "mode " << mode << " pan " << panMode << " settled " << settled;
                EXPECT_EQ (locks.locks(), 0u) << "mode " << mode << " pan " << panMode << " settled " << settled;
            }
        }
    }
}
} // namespace

/*
 * Feeds the engine and the processor values they cannot use: samples that are not finite, song
 * positions far out of range, and unusable sample rates. Where an exact answer exists, a second
 * instance gets harmless input in the same order and both outputs must match sample for sample;
 * elsewhere the output only has to stay finite. The tests run several blocks through one instance,
 * because a bad value can sit in filters, delay lines or the LFO and surface later.
 */
#include "AllocationCounter.h"
#include "EngineRig.h"

#include "processor/PelluxAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
using pellux::test::EngineRig;
using pellux::test::noise;
using pellux::test::StereoSignal;

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

// Every stage that keeps memory is on: saturation, auto-pan, the Spin filters and delay lines.
EngineRig everyMemoryOn (int mode)
{
    EngineRig rig;
    rig.params.mode = mode;
    rig.params.depth = 0.9;
    rig.params.saturation = 0.7;
    // The bad-sample test compares two rigs exactly, so two fresh rigs must also produce the same
    // random pan movement.
    rig.params.panMode = pellux::panRandom;
    rig.params.panDepth = 0.6;
    rig.params.width = 0.3;
    rig.params.mix = 0.8;
    return rig;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// With bothChannels false the left channel alone gets the value.
struct BadSampleCase
{
    const char* name;
    float value;
    bool bothChannels;
    int position; // within the first block of 256
};

// The parameter pairs a bad sample with an engine mode: 13 samples times 4 modes make 52 cases.
class EngineBadSample : public testing::TestWithParam<std::tuple<BadSampleCase, int>> {};

// The bad sample counts as silence: from it on the output is finite, and everything after it is
// exactly what a zero in its place gives.
TEST_P (EngineBadSample, IsTakenAsSilence)
{
    const auto& [c, mode] = GetParam();
    auto broken = everyMemoryOn (mode), reference = everyMemoryOn (mode);

    // Block 0 fills the memories with clean noise, block 1 carries the bad sample, and blocks 2 to
    // 5 show whether it left a trace.
    for (int block = 0; block < 6; ++block)
    {
        // The two channels use different seeds, 0 to 5 on the left and 40 to 45 on the right, so
        // swapped channels would show as a mismatch.
        StereoSignal signal { noise (256, (unsigned) block), noise (256, (unsigned) block + 40u) };
        auto bad = signal;

        if (block == 1)
        {
            bad.left[(size_t) c.position] = c.value;
            signal.left[(size_t) c.position] = 0.0f;

            // When only the left sample is bad, the right keeps its noise in both signals. The
            // test thus also demands that a bad sample silences its own channel only.
            if (c.bothChannels)
            {
                bad.right[(size_t) c.position] = c.value;
                signal.right[(size_t) c.position] = 0.0f;
            }
        }

        const auto out = broken.process (bad);
        const auto expected = reference.process (signal);

        for (size_t k = 0; k < out.left.size(); ++k)
        {
            // Equality alone is not enough, since two infinite outputs of the same sign would
            // compare equal.
            ASSERT_TRUE (std::isfinite (out.left[k]) && std::isfinite (out.right[k])) << "block " << block << " sample " << k;
            ASSERT_EQ (out.left[k], expected.left[k]) << "block " << block << " sample " << k;
            ASSERT_EQ (out.right[k], expected.right[k]) << "block " << block << " sample " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineBadSample, testing::Combine (testing::Values (
    BadSampleCase { "NaNLeftAtStart", notANumber, false, 0 },
    BadSampleCase { "NaNBothInMiddle", notANumber, true, 131 },
    BadSampleCase { "NaNLeftInMiddle", notANumber, false, 131 },
    BadSampleCase { "NaNBothAtStart", notANumber, true, 0 },
    BadSampleCase { "InfinityLeftAtStart", infinity, false, 0 },
    BadSampleCase { "InfinityBothInMiddle", infinity, true, 131 },
    BadSampleCase { "InfinityLeftInMiddle", infinity, false, 131 },
    BadSampleCase { "InfinityBothAtStart", infinity, true, 0 },
    BadSampleCase { "MinusInfinityLeftAtStart", -infinity, false, 0 },
    BadSampleCase { "MinusInfinityBothInMiddle", -infinity, true, 131 },
    BadSampleCase { "MinusInfinityLeftInMiddle", -infinity, false, 131 },
    BadSampleCase { "MinusInfinityBothAtStart", -infinity, true, 0 },
    BadSampleCase { "NaNLeftLastOfBlock", notANumber, false, 255 }),
    testing::Values (pellux::modeDrift, pellux::modeSpin, pellux::modeChop, pellux::modeSwirl)),
    [] (const auto& testCase) { return std::string (std::get<0> (testCase.param).name) + "_mode" + std::to_string (std::get<1> (testCase.param)); });

struct PositionCase
{
    const char* name;
    double ppq;
};

class EngineFarPosition : public testing::TestWithParam<PositionCase> {};

// Positions beyond what a step index can count are held in range: the LFO stays finite, the step
// keeps the position's sign, and the engine still works once the host stops or the sync is off.
TEST_P (EngineFarPosition, IsHeldInRange)
{
    const auto ppq = GetParam().ppq;
    // Starts from the rig with all memories on and then swaps random panning for ping-pong.
    auto rig = everyMemoryOn (pellux::modeChop);
    rig.params.panMode = pellux::panPingPong;
    rig.params.syncStep = 12; // 1/32: eight LFO cycles per quarter note
    rig.transport = { 120.0, ppq, true, true };

    // An ASSERT inside the lambda leaves only the lambda, so the later phases still run and report
    // under their own "when" text.
    const auto expectFinite = [&rig] (const char* when)
    {
        for (int block = 0; block < 4; ++block)
        {
            const auto out = rig.process (StereoSignal { noise (128, (unsigned) block), noise (128, 7u + (unsigned) block) });
            for (size_t k = 0; k < out.left.size(); ++k)
                ASSERT_TRUE (std::isfinite (out.left[k]) && std::isfinite (out.right[k])) << when << " block " << block << " sample " << k;
        }

        // The phase is checked apart from the audio, because a spoiled LFO need not show in the
        // samples at once.
        ASSERT_TRUE (std::isfinite (rig.engine.currentPhase())) << when;
    };

    expectFinite ("playing");
    // Compares two truths: a positive position must give an index above 0, a negative one an index
    // of 0 or below. An index that wrapped round to the other sign would fail. It is read while
    // the transport still plays.
    EXPECT_EQ (rig.engine.currentStepIndex() > 0, ppq > 0.0) << rig.engine.currentStepIndex();

    // The same rig goes on without a reset, so whatever the far position left in it is carried
    // into the stopped and the free-running phase.
    rig.transport.isPlaying = false;
    expectFinite ("stopped");
    rig.setFreeRate (3.0);
    expectFinite ("free-running");
}

// At eight cycles per quarter note, 1e18 quarters are 8e18 cycles, just below the signed 64-bit
// limit of about 9.22e18, and 1e19 quarters are 8e19, well past it. Eight times the largest double
// is already infinite.
INSTANTIATE_TEST_SUITE_P (Cases, EngineFarPosition, testing::Values (
    PositionCase { "Just1e18", 1.0e18 },
    PositionCase { "Ten19", 1.0e19 },
    PositionCase { "Ten20", 1.0e20 },
    PositionCase { "Ten300", 1.0e300 },
    PositionCase { "Largest", std::numeric_limits<double>::max() },
    PositionCase { "MinusTen19", -1.0e19 },
    PositionCase { "MinusLargest", -std::numeric_limits<double>::max() }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

struct RateCase
{
    const char* name;
    double sampleRate;
};

class BadSampleRate : public testing::TestWithParam<RateCase> {};

// The right channel uses the next seed. Callers that want fresh noise in each block step the seed
// by two, as block * 2 does: 0 and 1, then 2 and 3.
juce::AudioBuffer<float> noiseBuffer (int seed)
{
    juce::AudioBuffer<float> buffer (2, 256);
    const auto left = noise (256, (unsigned) seed), right = noise (256, (unsigned) seed + 1u);
    buffer.copyFrom (0, 0, left.data(), 256);
    buffer.copyFrom (1, 0, right.data(), 256);
    return buffer;
}

// Never prepared with a usable rate, the processor passes the audio through untouched, and the
// preparation allocates nothing.
TEST_P (BadSampleRate, BeforeAnyGoodPreparationPassesAudioThrough)
{
    PelluxAudioProcessor processor;

    {
        // The inner braces limit the count to prepareToPlay; constructing the processor and the
        // buffers is left out.
        pellux::test::ScopedAllocationCounter allocations;
        processor.prepareToPlay (GetParam().sampleRate, 256);
        EXPECT_EQ (allocations.allocations(), 0u);
    }

    auto buffer = noiseBuffer (3);
    // processBlock works in place, so the input has to be copied first. Copying an AudioBuffer
    // copies its samples.
    const auto input = buffer;
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_EQ (buffer.getSample (c, i), input.getSample (c, i)) << c << " " << i;
}

// After a good preparation a bad one changes nothing: the engine runs on exactly as if the
// bad call had not come.
TEST_P (BadSampleRate, KeepsTheLastGoodPreparation)
{
    PelluxAudioProcessor processor, reference;
    processor.prepareToPlay (44100.0, 256);
    reference.prepareToPlay (44100.0, 256);
    juce::MidiBuffer midi;

    for (int block = 0; block < 6; ++block)
    {
        // The bad call comes after three blocks, when the engine has built up state. A reset or a
        // changed rate would set blocks 3 to 5 apart from the reference.
        if (block == 3)
            processor.prepareToPlay (GetParam().sampleRate, 256);

        auto out = noiseBuffer (block * 2);
        auto expected = out;
        processor.processBlock (out, midi);
        reference.processBlock (expected, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_EQ (out.getSample (c, i), expected.getSample (c, i)) << "block " << block << " channel " << c << " sample " << i;
    }
}

// NaN needs its own case because every ordered comparison with it is false, so a plain test for
// too low or too high lets it through. 768000.5 marks the upper limit from above, and the test
// below marks it from the other side.
INSTANTIATE_TEST_SUITE_P (Cases, BadSampleRate, testing::Values (
    RateCase { "NaN", std::numeric_limits<double>::quiet_NaN() },
    RateCase { "Infinity", std::numeric_limits<double>::infinity() },
    RateCase { "MinusInfinity", -std::numeric_limits<double>::infinity() },
    RateCase { "Zero", 0.0 },
    RateCase { "Negative", -48000.0 },
    RateCase { "JustAbove768k", 768000.5 },
    RateCase { "Huge", 1.0e12 }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

// Shows that the limit itself is included: 768000 Hz must be prepared and give finite output.
TEST (SampleRate, TheHighestUsableRateIsPrepared)
{
    EngineRig rig (768000.0);
    EXPECT_TRUE (rig.engine.isPrepared());
    const auto out = rig.process (StereoSignal { noise (512, 1), noise (512, 2) });
    for (size_t k = 0; k < out.left.size(); ++k)
        ASSERT_TRUE (std::isfinite (out.left[k]) && std::isfinite (out.right[k])) << k;
}
} // namespace

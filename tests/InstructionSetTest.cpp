/*
 * Runs the engine with a chosen instruction set and checks two promises: AVX2 and SSE2 give
 * identical samples, and processing neither allocates nor takes locks. The comparison renders the
 * same seeded noise and the same seeded parameter changes once per set, so the instruction set is
 * the one difference. A test for a set that the machine cannot run is skipped.
 */
#include "AllocationCounter.h"
#include "EngineRig.h"
#include "LockCounter.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using pellux::InstructionSet;
using pellux::test::StereoSignal;

// An engine reports the set it really uses, which differs from the requested one where that is
// unavailable.
bool runsHere (InstructionSet set)
{
    return pellux::Engine (set).instructionSet() == set;
}

// Every mode in turn, with depth, width, mix (down to dry only) and saturation moving, in host
// blocks of uneven sizes.
StereoSignal renderModes (InstructionSet set, double sampleRate)
{
    pellux::Engine engine (set);
    engine.prepare (sampleRate);
    // A fixed seed gives both renders the same sequence. Some draws happen only when an earlier
    // one passes its test, so changing one line shifts the values after it, equally for both sets.
    std::mt19937 random (7);
    std::uniform_real_distribution<double> unit (0.0, 1.0);

    pellux::BlockParams params;
    params.syncStep = 0;
    const pellux::HostTransport transport;

    StereoSignal out { pellux::test::noise (12000, 1), pellux::test::noise (12000, 2) };

    for (int start = 0; start < 12000;)
    {
        // Gives 1 to 300 samples, cut to what is left: a draw of 0.5 makes a block of 151. The
        // minimum of 1 keeps the loop moving.
        const auto n = std::min (12000 - start, 1 + (int) (unit (random) * 300.0));
        // At least half of the blocks use Spin, and the others draw a mode from 0 to 3.
        params.mode = unit (random) < 0.5 ? pellux::modeSpin : (int) (unit (random) * 4.0);
        params.depth = unit (random) < 0.3 ? 1.0 : unit (random);
        params.width = unit (random);
        params.mix = unit (random) < 0.1 ? 0.0 : 0.5 + 0.5 * unit (random);
        params.saturation = unit (random) < 0.5 ? 0.0 : unit (random);
        // Processes in place, so the noise is overwritten by the result.
        engine.process (out.left.data() + start, out.right.data() + start, n, params, transport);
        start += n;
    }

    return out;
}

class WideLoops : public testing::TestWithParam<double> {};

// The AVX2 loops do the same operations in the same order, so they give the very same samples.
// Below about 6 kHz the wide Spin loop's reads would reach the chunk's own pushes, and it leaves
// the chunk to the SSE2 loop.
TEST_P (WideLoops, GiveTheSse2SamplesExactly)
{
    if (! runsHere (InstructionSet::avx2))
        GTEST_SKIP() << "this processor lacks AVX2";

    const auto narrow = renderModes (InstructionSet::sse2, GetParam());
    const auto wide = renderModes (InstructionSet::avx2, GetParam());

    for (size_t i = 0; i < narrow.left.size(); ++i)
    {
        // Compared for exact equality, without a tolerance. The assertion stops at the first
        // difference, so one early error does not flood the log.
        ASSERT_EQ (wide.left[i], narrow.left[i]) << "left " << i;
        ASSERT_EQ (wide.right[i], narrow.right[i]) << "right " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, WideLoops, testing::Values (1000.0, 4000.0, 5000.0, 6000.0, 8000.0, 22050.0, 44100.0, 192000.0));

class InstructionSetRealTime : public testing::TestWithParam<InstructionSet> {};

TEST_P (InstructionSetRealTime, ProcessesWithoutAllocatingOrLocking)
{
    if (! runsHere (GetParam()))
        GTEST_SKIP() << "this processor lacks the instruction set";

    for (const int mode : { pellux::modeDrift, pellux::modeSpin, pellux::modeChop, pellux::modeSwirl })
    {
        pellux::test::EngineRig rig;
        rig.engine = pellux::Engine (GetParam());
        // The engine was just replaced, so it has to be prepared again before it processes.
        rig.engine.prepare (48000.0);
        rig.params.mode = mode;
        rig.params.saturation = 0.5;
        rig.params.panMode = pellux::panRandom;
        rig.params.panDepth = 0.7;
        StereoSignal signal { pellux::test::noise (512, 3), pellux::test::noise (512, 4) };

        // The counters start after the engine and the noise have been set up, because that work
        // may allocate. From here on only processing runs before they are read.
        pellux::test::ScopedAllocationCounter allocations;
        pellux::test::ScopedLockCounter locks;

        for (int block = 0; block < 8; ++block)
            rig.engine.process (signal.left.data(), signal.right.data(), 512, rig.params, rig.transport);

        EXPECT_EQ (allocations.allocations(), 0u) << "mode " << mode;
        EXPECT_EQ (locks.locks(), 0u) << "mode " << mode;
    }
}

// Names the cases by set. GoogleTest needs these names to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P (Sets, InstructionSetRealTime, testing::Values (InstructionSet::sse2, InstructionSet::avx2),
                          [] (const auto& testCase) { return testCase.param == InstructionSet::avx2 ? "avx2" : "sse2"; });
} // namespace

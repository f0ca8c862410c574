/*
 * Compares the two-lane and four-lane spin loops sample by sample, and checks that neither
 * allocates nor locks while processing. The comparison renders the same seeded noise through one
 * engine per loop, with the same random blocks and parameters, so a difference can only come from
 * the loop. Tests skip themselves where the engine does not take the requested loop.
 */
#include "AllocationCounter.h"
#include "EngineRig.h"
#include "LockCounter.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using pellux::SpinLoop;
using pellux::test::StereoSignal;

bool runsHere (SpinLoop loop)
{
    // The engine reports the loop it really uses, so a mismatch means the requested one was not
    // taken.
    return pellux::Engine (loop).spinLoop() == loop;
}

// Spin with its depth, width, mix and saturation moving, in host blocks of uneven sizes.
StereoSignal renderSpin (SpinLoop loop, double sampleRate)
{
    pellux::Engine engine (loop);
    engine.prepare (sampleRate);
    // The fixed seed gives both renders the same sequence of draws. Adding, removing or reordering
    // a draw changes every later block, but equally for both loops.
    std::mt19937 random (7);
    std::uniform_real_distribution<double> unit (0.0, 1.0);

    pellux::BlockParams params;
    params.mode = pellux::modeSpin;
    params.syncStep = 0;
    const pellux::HostTransport transport;

    StereoSignal out { pellux::test::noise (8000, 1), pellux::test::noise (8000, 2) };

    for (int start = 0; start < 8000;)
    {
        // unit stays below 1, so a block has 1 to 300 samples, and the last one is cut to what is
        // left of the 8000.
        const auto n = std::min (8000 - start, 1 + (int) (unit (random) * 300.0));
        params.depth = unit (random) < 0.3 ? 1.0 : unit (random);
        params.width = unit (random);
        params.mix = 0.5 + 0.5 * unit (random);
        params.saturation = unit (random) < 0.5 ? 0.0 : unit (random);
        engine.process (out.left.data() + start, out.right.data() + start, n, params, transport);
        start += n;
    }

    return out;
}

class SpinLoops : public testing::TestWithParam<double> {};

// The wide loop does the same operations in the same order, so it gives the very same samples;
// below about 6 kHz its reads would reach the chunk's own pushes and it leaves the work to the
// two-lane loop.
TEST_P (SpinLoops, FourLanesGiveTheTwoLaneSamplesExactly)
{
    if (! runsHere (SpinLoop::fourLanes))
        GTEST_SKIP() << "this processor lacks AVX2";

    const auto narrow = renderSpin (SpinLoop::twoLanes, GetParam());
    const auto wide = renderSpin (SpinLoop::fourLanes, GetParam());

    for (size_t i = 0; i < narrow.left.size(); ++i)
    {
        ASSERT_EQ (wide.left[i], narrow.left[i]) << "left " << i;
        ASSERT_EQ (wide.right[i], narrow.right[i]) << "right " << i;
    }
}

// The rates lie on both sides of the 6 kHz limit, so the hand-over to the two-lane loop is
// compared as well.
INSTANTIATE_TEST_SUITE_P (Rates, SpinLoops, testing::Values (1000.0, 4000.0, 5000.0, 6000.0, 8000.0, 22050.0, 44100.0, 192000.0));

class SpinLoopRealTime : public testing::TestWithParam<SpinLoop> {};

TEST_P (SpinLoopRealTime, ProcessesWithoutAllocatingOrLocking)
{
    if (! runsHere (GetParam()))
        GTEST_SKIP() << "this processor lacks the instruction set";

    pellux::test::EngineRig rig;
    rig.engine = pellux::Engine (GetParam());
    rig.engine.prepare (48000.0);
    rig.params.mode = pellux::modeSpin;
    rig.params.saturation = 0.5;
    rig.params.panMode = pellux::panRandom;
    rig.params.panDepth = 0.7;
    StereoSignal signal { pellux::test::noise (512, 3), pellux::test::noise (512, 4) };

    // Counting starts after the engine is prepared and the signal is built, as both may allocate.
    pellux::test::ScopedAllocationCounter allocations;
    pellux::test::ScopedLockCounter locks;

    for (int block = 0; block < 8; ++block)
        rig.engine.process (signal.left.data(), signal.right.data(), 512, rig.params, rig.transport);

    EXPECT_EQ (allocations.allocations(), 0u);
    EXPECT_EQ (locks.locks(), 0u);
}

INSTANTIATE_TEST_SUITE_P (Loops, SpinLoopRealTime, testing::Values (SpinLoop::twoLanes, SpinLoop::fourLanes),
                          [] (const auto& testCase) { return testCase.param == SpinLoop::fourLanes ? "fourLanes" : "twoLanes"; });
} // namespace

#include "processor/engine/LfoWarp.h"

#include <gtest/gtest.h>

namespace
{
struct WarpCase
{
    double phase, swing, stepThreshold, warpedPhase;
    std::int64_t stepIndex;
};

class LfoWarp : public testing::TestWithParam<WarpCase> {};

TEST_P (LfoWarp, GivesThePhaseWithinTheCycleAndTheStep)
{
    const auto& c = GetParam();
    const auto position = pellux::warpLfoPhase (c.phase, pellux::swingSplit (c.swing), c.stepThreshold);
    EXPECT_NEAR (position.warpedPhase, c.warpedPhase, 1e-9);
    EXPECT_EQ (position.stepIndex, c.stepIndex);
}

INSTANTIATE_TEST_SUITE_P (Cases, LfoWarp, testing::Values (
    // Without swing the warp is the plain position within the cycle.
    WarpCase { 0.0, 0.0, 0.75, 0.0, -1 },
    WarpCase { 0.25, 0.0, 0.75, 0.25, -1 },
    WarpCase { 0.75, 0.0, 0.75, 0.75, 0 },
    WarpCase { 1.5, 0.0, 0.75, 0.5, 0 },
    WarpCase { 1.75, 0.0, 0.75, 0.75, 1 },
    WarpCase { 7.25, 0.0, 0.5, 0.25, 6 },
    // Full swing: the first cycle of each pair ends at 4/3, halfway through it is at 2/3.
    WarpCase { 2.0 / 3.0, 1.0, 0.4, 0.5, 0 },
    WarpCase { 4.0 / 3.0 - 1e-9, 1.0, 0.4, 1.0, 0 },
    WarpCase { 4.0 / 3.0, 1.0, 0.4, 0.0, 0 },
    WarpCase { 5.0 / 3.0, 1.0, 0.4, 0.5, 1 },
    WarpCase { 2.0 + 2.0 / 3.0, 1.0, 0.4, 0.5, 2 },
    // Before the start (a host in pre-roll) the pattern carries on backwards.
    WarpCase { -0.5, 0.0, 0.75, 0.5, -2 },
    WarpCase { -1.0 / 3.0, 1.0, 0.4, 0.5, -1 }));

TEST (LfoWarp, SwingSplitRunsFromHalfToTwoThirds)
{
    EXPECT_EQ (pellux::swingSplit (0.0), 0.5);
    EXPECT_NEAR (pellux::swingSplit (1.0), 2.0 / 3.0, 1e-15);
    EXPECT_NEAR (pellux::swingSplit (0.5), 7.0 / 12.0, 1e-15);
    EXPECT_NEAR (pellux::swingSplit (4.0), 2.0 / 3.0, 1e-15);
    EXPECT_EQ (pellux::swingSplit (-1.0), 0.5);
}
} // namespace

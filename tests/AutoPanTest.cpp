/*
 * Checks the arithmetic behind automatic panning by direct calls, without running any audio
 * through an engine. The first tests cover where a pan position between -1 (left) and 1 (right)
 * comes from: a random state, a step index or the LFO phase. The rest apply the pan law to stereo
 * pairs at the centre, at both ends and in between.
 */
#include "processor/engine/AutoPan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST (RandomPan, FirstTargetComesFromTheSeed)
{
    EXPECT_NEAR (pellux::randomPanTarget (pellux::nextRandomState (2654435769u)), -0.3668129327, 1e-10);
}

TEST (RandomPan, TargetsSpreadOverTheWholeField)
{
    std::uint32_t state = 2654435769u;
    double lowest = 1.0, highest = -1.0, sum = 0.0;
    constexpr int steps = 20000;
    for (int i = 0; i < steps; ++i)
    {
        // Each state is made from the one before, so the run is the same every time.
        state = pellux::nextRandomState (state);
        const auto target = pellux::randomPanTarget (state);
        lowest = std::min (lowest, target);
        highest = std::max (highest, target);
        sum += target;
    }

    EXPECT_GE (lowest, -1.0);
    EXPECT_LT (lowest, -0.99);
    EXPECT_LT (highest, 1.0);
    EXPECT_GT (highest, 0.99);
    // An even spread over 20000 draws has a standard error near 0.004, so 0.02 leaves ample room.
    EXPECT_NEAR (sum / steps, 0.0, 0.02);
}

TEST (PingPongPan, OddStepsGoRightEvenStepsLeft)
{
    EXPECT_EQ (pellux::pingPongTarget (-2), -1.0);
    // In C++ -1 % 2 is -1, so a parity test written as % 2 == 1 would miss this step.
    EXPECT_EQ (pellux::pingPongTarget (-1), 1.0);
    EXPECT_EQ (pellux::pingPongTarget (0), -1.0);
    EXPECT_EQ (pellux::pingPongTarget (1), 1.0);
    EXPECT_EQ (pellux::pingPongTarget (4000000001), 1.0);
}

TEST (PanSource, AutoCirclesWithTheLfoPingPongAndRandomFollowTheirTarget)
{
    EXPECT_NEAR (pellux::autoPanPosition (0.0), 0.0, 1e-15);
    EXPECT_NEAR (pellux::autoPanPosition (0.25), 1.0, 1e-15);
    EXPECT_NEAR (pellux::autoPanPosition (0.75), -1.0, 1e-15);
    EXPECT_TRUE (pellux::followsPanTarget (pellux::panPingPong));
    EXPECT_TRUE (pellux::followsPanTarget (pellux::panRandom));
    EXPECT_FALSE (pellux::followsPanTarget (pellux::panAuto));
    EXPECT_FALSE (pellux::followsPanTarget (pellux::panOff));
}

TEST (PanLaw, TheCentrePassesThePairUnchanged)
{
    const pellux::PanLaw centre (0.0);
    // The factor is the square root of 2 cut short, which leaves the product about 2e-12 under 1,
    // too little to show in a float.
    EXPECT_NEAR (centre.leftGain * 1.41421356237, 0.99999999999781, 1e-14);

    for (const auto& [l, r] : { std::pair { 0.5f, -0.25f }, std::pair { 1.0f, 1.0f }, std::pair { -0.001f, 0.7f } })
    {
        auto left = l, right = r;
        centre.apply (left, right);
        EXPECT_EQ (left, l);
        EXPECT_EQ (right, r);
    }
}

struct HardPanCase
{
    double pan;
    bool toRight;
};

class PanLawHard : public testing::TestWithParam<HardPanCase> {};

TEST_P (PanLawHard, FoldsThePairIntoOneSide)
{
    const auto& c = GetParam();
    const pellux::PanLaw law (c.pan);
    auto left = 0.6f, right = -0.2f;
    law.apply (left, right);

    // Half the sum times the root of 2: 0.4 x 0.5 x 1.414 is about 0.283.
    const auto folded = (0.6 - 0.2) * 0.5 * 1.41421356237;
    EXPECT_NEAR (c.toRight ? left : right, 0.0, 1e-7);
    EXPECT_NEAR (c.toRight ? right : left, folded, 1e-6);
}

INSTANTIATE_TEST_SUITE_P (Cases, PanLawHard, testing::Values (
    HardPanCase { 1.0, true }, HardPanCase { -1.0, false }));

TEST (PanLaw, KeepsTheLoudnessOfAMonoPairWherePanned)
{
    // 0.125 is exact in binary, so the loop lands on -1, 0 and 1 precisely.
    for (double pan = -1.0; pan <= 1.0; pan += 0.125)
    {
        const pellux::PanLaw law (pan);
        auto left = 0.5f, right = 0.5f;
        law.apply (left, right);
        EXPECT_NEAR ((double) left * left + (double) right * right, 2.0 * 0.25, 1e-6) << "pan " << pan;
    }
}
} // namespace

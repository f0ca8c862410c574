/*
 * Checks how far and around what centre the modulated delay swings, and how a position in that
 * sweep becomes a delay in samples. Both parts are pure functions, so each expectation is a plain
 * number.
 */
#include "processor/engine/DelaySweep.h"

#include <gtest/gtest.h>

namespace
{
struct SweepCase
{
    bool swirl;
    double rateHz, swingMs, centreMs;
};

class DelaySweepAtRate : public testing::TestWithParam<SweepCase> {};

TEST_P (DelaySweepAtRate, SwingsLessAsTheRateRises)
{
    const auto& c = GetParam();
    const auto sweep = c.swirl ? pellux::swirlSweep (c.rateHz) : pellux::driftSweep (c.rateHz);
    EXPECT_NEAR (sweep.swingMs, c.swingMs, 1e-12);
    EXPECT_NEAR (sweep.centreMs, c.centreMs, 1e-12);
}

INSTANTIATE_TEST_SUITE_P (Cases, DelaySweepAtRate, testing::Values (
    SweepCase { false, 1.0, 9.47, 11.8905 },
    SweepCase { false, 0.05, 20.0, 24.0 },
    SweepCase { false, 0.01, 20.0, 24.0 },
    SweepCase { false, 20.0, 0.4735, 3.0 },
    SweepCase { false, 100.0, 0.2, 3.0 },
    SweepCase { true, 1.0, 3.3, 12.0 },
    SweepCase { true, 0.25, 8.0, 17.2 },
    SweepCase { true, 30.0, 0.3, 12.0 }));

TEST (DelaySweep, TheGainShapeMovesTheDelayAroundItsCentre)
{
    // Swing 2 ms, centre 10 ms. Gain 1 at full depth gives 12 ms, or 576 samples; gain 0 gives 8
    // ms, or 384; half depth halves the offset to 9 ms, or 432.
    const pellux::DelaySweep sweep { 2.0, 10.0 };
    EXPECT_DOUBLE_EQ (pellux::sweepDelaySamples (sweep, 0.3, 0.0, 48000.0), 480.0);
    EXPECT_DOUBLE_EQ (pellux::sweepDelaySamples (sweep, 1.0, 1.0, 48000.0), 576.0);
    EXPECT_DOUBLE_EQ (pellux::sweepDelaySamples (sweep, 0.0, 1.0, 48000.0), 384.0);
    EXPECT_DOUBLE_EQ (pellux::sweepDelaySamples (sweep, 0.0, 0.5, 48000.0), 432.0);
}
} // namespace

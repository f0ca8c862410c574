/*
 * Pins the two steps from a wave setting to a gain: makeWaveShape turns the setting into skew,
 * curve and phase offset, and waveShapeValue turns a phase with that skew and curve into a gain.
 * The last suite feeds the skew and curve tables straight into the second step.
 */
#include "processor/WaveShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct MorphCase
{
    double wave, skew, curve, phaseOffset;
};

class WaveShapeMorph : public testing::TestWithParam<MorphCase> {};

// Points lie 0.25 apart and are blended linearly. A wave of 0.6 is 0.4 of the way from 0.5 to
// 0.75: skew 0.5 + 0.4 * 0.47 = 0.688, curve 1 - 0.4 * 0.38 = 0.848, offset 0.25 * 0.6 = 0.15.
// Settings below 0 or above 1 act as the nearest end, and NaN acts as 0.
TEST_P (WaveShapeMorph, BlendsTheNeighbouringShapePoints)
{
    const auto& c = GetParam();
    const auto shape = pellux::makeWaveShape (c.wave);
    EXPECT_NEAR (shape.skew, c.skew, 1e-12);
    EXPECT_NEAR (shape.curve, c.curve, 1e-12);
    EXPECT_NEAR (shape.phaseOffset, c.phaseOffset, 1e-12);
}

INSTANTIATE_TEST_SUITE_P (Cases, WaveShapeMorph, testing::Values (
    MorphCase { 0.0, 0.5, 0.0, 0.0 },
    MorphCase { 0.25, 0.5, 0.5, 0.0 },
    MorphCase { 0.5, 0.5, 1.0, 0.25 },
    MorphCase { 0.75, 0.97, 0.62, 0.0 },
    MorphCase { 1.0, 0.05, 0.8, 0.0 },
    MorphCase { 0.875, 0.51, 0.71, 0.0 },
    MorphCase { 0.6, 0.688, 0.848, 0.15 },
    MorphCase { 0.375, 0.5, 0.75, 0.125 },
    MorphCase { -3.0, 0.5, 0.0, 0.0 },
    MorphCase { 7.0, 0.05, 0.8, 0.0 },
    MorphCase { std::numeric_limits<double>::quiet_NaN(), 0.5, 0.0, 0.0 }));

struct ValueCase
{
    double phase, skew, curve, gain;
};

class WaveShapeValue : public testing::TestWithParam<ValueCase> {};

// Phases repeat every whole cycle, so 0.25, 1.25 and -0.75 all give 0.5. With skew 0.5, curve 0 is
// a raised cosine (0.904508 at 0.1) and curve 0.5 a straight line (1 - 0.1 / 0.5 = 0.8).
TEST_P (WaveShapeValue, GivesTheGainAtAPhase)
{
    const auto& c = GetParam();
    EXPECT_NEAR (pellux::waveShapeValue (c.phase, c.skew, c.curve), c.gain, 1e-6);
}

INSTANTIATE_TEST_SUITE_P (Cases, WaveShapeValue, testing::Values (
    ValueCase { 0.1, 0.5, 0.0, 0.904508 },
    ValueCase { 0.25, 0.5, 0.0, 0.5 },
    ValueCase { 1.25, 0.5, 0.0, 0.5 },
    ValueCase { -0.75, 0.5, 0.0, 0.5 },
    ValueCase { 0.1, 0.5, 0.5, 0.8 },
    ValueCase { 0.2, 0.5, 1.0, 0.997762 },
    ValueCase { 0.3, 0.97, 0.62, 0.704700 },
    ValueCase { 0.5, 0.05, 0.8, 0.402800 }));

TEST (WaveShapeValue, ASkewOutsideTheCycleIsHeldJustInsideIt)
{
    // The first two phases lie below 0.005, inside the short fall that the held skew leaves.
    for (const double phase : { 0.001, 0.004, 0.3, 0.9 })
    {
        EXPECT_EQ (pellux::waveShapeValue (phase, 0.0, 0.3), pellux::waveShapeValue (phase, 0.005, 0.3)) << phase;
        EXPECT_EQ (pellux::waveShapeValue (phase, 1.0, 0.9), pellux::waveShapeValue (phase, 0.995, 0.9)) << phase;
    }
}

class WaveShapePoint : public testing::TestWithParam<int> {};

TEST_P (WaveShapePoint, StartsAtFullGainFallsToSilenceAtTheSkewAndReturns)
{
    // The parameter is an index into the tables, not a wave setting.
    const auto point = (size_t) GetParam();
    const auto skew = pellux::waveShapeSkew[point];
    const auto curve = pellux::waveShapeCurve[point];

    EXPECT_NEAR (pellux::waveShapeValue (0.0, skew, curve), 1.0, 1e-9);
    EXPECT_NEAR (pellux::waveShapeValue (skew, skew, curve), 0.0, 1e-9);
    // Uses the largest double below 1, because 1.0 itself wraps to phase 0 and would not test the
    // end of the rise.
    EXPECT_NEAR (pellux::waveShapeValue (std::nextafter (1.0, 0.0), skew, curve), 1.0, 1e-9);

    for (double phase = 0.0; phase < 1.0; phase += 0.01)
    {
        const auto gain = pellux::waveShapeValue (phase, skew, curve);
        EXPECT_GE (gain, -1e-12) << phase;
        EXPECT_LE (gain, 1.0 + 1e-12) << phase;
    }
}

// The end of the range is excluded, so the indices are 0 to 4.
INSTANTIATE_TEST_SUITE_P (SinePumpAndBetween, WaveShapePoint, testing::Range (0, 5));
} // namespace

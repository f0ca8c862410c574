/*
 * Runs whole signals through the saturation stage and compares the result with what its drive
 * values and curve predict. The drive built from an amount is checked on its own first; the later
 * tests rebuild it and send signals through one helper, which carries a single saturator state
 * from the first sample to the last. Tone levels are read from the second half of a one-second
 * signal, so the start-up of that state does not count.
 */
#include "processor/engine/Saturator.h"

#include "SignalProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using pellux::test::toneAmplitude;

struct DriveCase
{
    double amount, pre, makeup, bias, biasOffset;
};

class SaturationDriveTable : public testing::TestWithParam<DriveCase> {};

TEST_P (SaturationDriveTable, FollowsTheAmount)
{
    const auto& c = GetParam();
    const pellux::SaturationDrive drive (c.amount);
    EXPECT_NEAR (drive.pre, c.pre, 1e-12);
    EXPECT_NEAR (drive.makeup, c.makeup, 1e-6);
    EXPECT_NEAR (drive.bias, c.bias, 1e-12);
    EXPECT_NEAR (drive.biasOffset, c.biasOffset, 1e-6);
}

// The last row shows that an amount above 1 is held at 1: 3.0 gives the same values as 1.0. The
// offset is the tanh of the bias, about 0.24492 for 0.25.
INSTANTIATE_TEST_SUITE_P (Cases, SaturationDriveTable, testing::Values (
    DriveCase { 1.0, 7.5, 0.270698, 0.25, 0.244918 },
    DriveCase { 0.5, 2.1, 0.730638, 0.125, 0.124353 },
    DriveCase { 0.0, 0.3, 1.0 / 0.3, 0.0, 0.0 },
    DriveCase { 3.0, 7.5, 0.270698, 0.25, 0.244918 }));

std::vector<float> saturated (const std::vector<float>& input, double amount)
{
    auto state = pellux::clearedSaturator();
    const pellux::SaturationDrive drive (amount);
    std::vector<float> output;
    for (const auto x : input)
    {
        const auto u = pellux::drivenInput (drive, x);
        output.push_back (pellux::saturateDriven (state, drive, u, pellux::logCosh (u)));
    }
    return output;
}

class SaturationAmount : public testing::TestWithParam<double> {};

TEST_P (SaturationAmount, QuietSignalsGetTheCurvesSlopeAtTheBias)
{
    const auto amount = GetParam();
    const pellux::SaturationDrive drive (amount);
    // The slope of tanh at the bias is 1 - tanh² (bias). At amount 1.0 that is 0.940, so the
    // expected gain is 7.5 * 0.2707 * 0.940, about 1.91.
    const auto slope = 1.0 - drive.biasOffset * drive.biasOffset;
    const auto expectedGain = drive.pre * drive.makeup * slope;

    const auto in = pellux::test::sine (48000, 1000.0, 0.001, 48000.0);
    const auto out = saturated (in, amount);
    const auto gain = toneAmplitude (out, 24000, 24000, 1000.0, 48000.0) / 0.001;
    EXPECT_NEAR (gain, expectedGain, expectedGain * 0.005);
}

TEST (LogCosh, IsTheAntiderivativeOfTanhWithoutOverflow)
{
    for (const double v : { 0.0, 0.3, -0.3, 2.0, -7.5 })
        EXPECT_NEAR (pellux::logCosh (v), std::log (std::cosh (v)), 1e-14) << v;

    // cosh (1000) overflows a double, but for large values the result is |v| - log (2), here about
    // 999.307.
    EXPECT_NEAR (pellux::logCosh (1000.0), 1000.0 - std::log (2.0), 1e-9);
    EXPECT_EQ (pellux::logCosh (0.0), 0.0);
}

TEST_P (SaturationAmount, SilenceSettlesToZero)
{
    auto input = pellux::test::sine (4800, 500.0, 0.8, 48000.0);
    // The tone fills the first 0.1 s and zeros the rest of the 3 s, so a constant left by the bias
    // would still be there in the last sample.
    input.resize (48000 * 3, 0.0f);
    const auto out = saturated (input, GetParam());
    EXPECT_LT (std::abs (out.back()), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P (Amounts, SaturationAmount, testing::Values (0.1, 0.5, 1.0));

struct ClipCase
{
    double amount;
    double smallestSecondHarmonic, largestSecondHarmonic, smallestThirdHarmonic;
};

class SaturationClipping : public testing::TestWithParam<ClipCase> {};

// The bias clips the two half-waves differently, which shows as a second harmonic; without
// bias the curve is odd and makes none.
TEST_P (SaturationClipping, IsAsymmetricOnlyWithBias)
{
    const auto& c = GetParam();
    const auto out = saturated (pellux::test::sine (48000, 500.0, 0.5, 48000.0), c.amount);
    const auto fundamental = toneAmplitude (out, 24000, 24000, 500.0, 48000.0);
    const auto second = toneAmplitude (out, 24000, 24000, 1000.0, 48000.0);
    const auto third = toneAmplitude (out, 24000, 24000, 1500.0, 48000.0);

    EXPECT_GE (second / fundamental, c.smallestSecondHarmonic);
    EXPECT_LE (second / fundamental, c.largestSecondHarmonic);
    EXPECT_GT (third / fundamental, c.smallestThirdHarmonic) << "a loud sine should bend";
}

// The limits are ratios to the fundamental: at 0.5 the second harmonic must reach 2 % of it.
INSTANTIATE_TEST_SUITE_P (Cases, SaturationClipping, testing::Values (
    ClipCase { 0.0, 0.0, 1e-5, 0.001 },
    ClipCase { 0.5, 0.02, 1.0, 0.03 },
    ClipCase { 1.0, 0.03, 1.0, 0.1 }));
} // namespace

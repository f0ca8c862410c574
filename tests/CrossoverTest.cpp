/*
 * Measures the two-band crossover through its impulse response. A unit impulse is run through
 * split, the low, high and summed outputs are recorded, and responseDb reads their level at chosen
 * frequencies. The measuring tests run at several sample rates, since the split point must stay at
 * 800 Hz at each.
 */
#include "processor/engine/Crossover.h"

#include "SignalProbe.h"

#include <gtest/gtest.h>

namespace
{
struct BandResponses
{
    std::vector<float> low, high, sum;
};

BandResponses impulseResponses (double sampleRate)
{
    pellux::Crossover crossover;
    crossover.design (sampleRate);

    BandResponses responses;
    // The recording must be long enough for the filters to ring out; at 96 kHz it covers about 170
    // ms.
    for (int i = 0; i < 16384; ++i)
    {
        const auto bands = crossover.split (i == 0 ? 1.0f : 0.0f);
        responses.low.push_back (bands.low);
        responses.high.push_back (bands.high);
        responses.sum.push_back (bands.low + bands.high);
    }
    return responses;
}

TEST (Crossover, BeforeItsDesignPassesTheInputToBothBands)
{
    pellux::Crossover crossover;
    // Without a call to design the values must come through bit for bit, so the comparison is
    // exact.
    for (const float x : { 0.3f, -0.7f, 1.0e-3f })
    {
        const auto bands = crossover.split (x);
        EXPECT_EQ (bands.low, x);
        EXPECT_EQ (bands.high, x);
    }
}

class CrossoverAtRate : public testing::TestWithParam<double> {};

TEST_P (CrossoverAtRate, BandsSumToAFlatMagnitude)
{
    const auto sampleRate = GetParam();
    const auto responses = impulseResponses (sampleRate);
    // Steps up by a quarter each time and stops at 0.45 of the sample rate, just short of Nyquist.
    for (double hz = 20.0; hz < 0.45 * sampleRate; hz *= 1.25)
        EXPECT_NEAR (pellux::test::responseDb (responses.sum, hz, sampleRate), 0.0, 0.01) << hz << " Hz";
}

TEST_P (CrossoverAtRate, SplitsAt800HzWithSteepSlopes)
{
    const auto sampleRate = GetParam();
    const auto responses = impulseResponses (sampleRate);
    using pellux::test::responseDb;

    // -6.02 dB is half the amplitude. Two halves in phase add up to one, which is what keeps the
    // sum flat at the split point.
    EXPECT_NEAR (responseDb (responses.low, 800.0, sampleRate), -6.02, 0.05);
    EXPECT_NEAR (responseDb (responses.high, 800.0, sampleRate), -6.02, 0.05);
    EXPECT_NEAR (responseDb (responses.low, 50.0, sampleRate), 0.0, 0.01);
    EXPECT_NEAR (responseDb (responses.high, 12800.0, sampleRate), 0.0, 0.01);
    // Four octaves out, a fourth-order band is some 96 dB down.
    EXPECT_LT (responseDb (responses.low, 12800.0, sampleRate), -85.0);
    EXPECT_LT (responseDb (responses.high, 50.0, sampleRate), -85.0);
}

TEST_P (CrossoverAtRate, ClearForgetsTheSignal)
{
    pellux::Crossover crossover;
    crossover.design (GetParam());
    // Fills the filters' memory first; otherwise silence in would give silence out even if clear
    // did nothing.
    for (int i = 0; i < 100; ++i)
        crossover.split (i % 2 == 0 ? 1.0f : -0.5f);

    crossover.clear();
    const auto bands = crossover.split (0.0f);
    EXPECT_EQ (bands.low, 0.0f);
    EXPECT_EQ (bands.high, 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Rates, CrossoverAtRate, testing::Values (44100.0, 48000.0, 96000.0));
} // namespace

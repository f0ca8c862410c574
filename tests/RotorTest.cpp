/*
 * Checks the parts of the rotor one at a time: the angle between left and right, the horn's
 * low-pass coefficient, and the mix of one channel. The channel tests fill the delay lines with
 * constant levels, so moving the read position cannot change the result and only the gains and the
 * low-pass are left to measure.
 */
#include "processor/engine/Rotor.h"

#include <gtest/gtest.h>

#include <complex>
#include <limits>

namespace
{
struct OffsetCase
{
    double width, offsetCycles;
};

class RotorOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P (RotorOffset, RightTurnsAQuarterToHalfAheadWithWidth)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ (pellux::rotorRightOffset (c.width), c.offsetCycles);
}

// The offset grows from 0.25 by half the width, so a width of 0.25 gives 0.375. It stops at 0.5,
// which a width of 0.5 already reaches. Negative widths and NaN give 0.25.
INSTANTIATE_TEST_SUITE_P (Cases, RotorOffset, testing::Values (
    OffsetCase { 0.0, 0.25 },
    OffsetCase { 0.25, 0.375 },
    OffsetCase { 0.5, 0.5 },
    OffsetCase { 1.0, 0.5 },
    OffsetCase { -1.0, 0.25 },
    OffsetCase { std::numeric_limits<double>::quiet_NaN(), 0.25 }));

class HornTone : public testing::TestWithParam<double> {};

TEST_P (HornTone, DullsTheHornFromAbout3800Hz)
{
    const auto sampleRate = GetParam();
    const auto c = pellux::hornToneCoefficient (sampleRate);
    const auto gainDb = [&] (double hz)
    {
        // hornTone += (horn - hornTone) * c, a one-pole low-pass.
        const auto w = 2.0 * M_PI * hz / sampleRate;
        // The size of the filter's response at one frequency, worked out from the coefficient
        // instead of by running samples through it.
        return 20.0 * std::log10 (c / std::abs (1.0 - (1.0 - c) * std::polar (1.0, -w)));
    };

    EXPECT_NEAR (gainDb (3800.0), -3.0, 0.35);
    EXPECT_GT (gainDb (200.0), -0.05);
    EXPECT_LT (gainDb (15000.0), -9.0);
}

// The same limits in Hz must hold at each rate, so the coefficient has to follow the sample rate.
INSTANTIATE_TEST_SUITE_P (Rates, HornTone, testing::Values (44100.0, 48000.0, 96000.0));

// Lines holding a constant level, so every read gives that level whatever the delay.
struct SteadyLines
{
    SteadyLines (float hornLevel, float drumLevel)
    {
        horn.prepare (48000.0, 12.0);
        drum.prepare (48000.0, 12.0);
        // Fills the full length, so no read can meet the initial contents. The horn's size serves
        // for both lines because they are prepared with the same arguments.
        for (int i = 0; i < horn.getSize(); ++i)
        {
            horn.push (hornLevel);
            drum.push (drumLevel);
        }
    }

    pellux::DelayLine horn, drum;
};

TEST (RotorChannel, AtDepthZeroPassesBothBands)
{
    SteadyLines lines (0.25f, 0.5f);
    double tone = 0.0;
    for (const double angle : { 0.0, 1.0, 3.14159 })
    {
        const pellux::RotorAngle turned (angle);
        // At depth 0 the result is the plain sum, 0.25 + 0.5 = 0.75, whatever the angle.
        EXPECT_FLOAT_EQ (pellux::rotorChannel (lines.horn, lines.drum, tone, turned, turned, 0.0, 48000.0, 0.3), 0.75f);
    }
}

TEST (RotorChannel, TurnedAwayTheDrumDipsAndTheHornDullsAndDips)
{
    SteadyLines lines (0.25f, 0.5f);

    // Facing the listener nothing changes; half a turn away the drum loses 32 % and the horn,
    // with its low-pass memory still at 0, moves 80 % toward silence and loses 55 %.
    double tone = 0.0;
    const pellux::RotorAngle facing (0.0), halfTurn (M_PI);
    EXPECT_FLOAT_EQ (pellux::rotorChannel (lines.horn, lines.drum, tone, facing, facing, 1.0, 48000.0, 0.0), 0.75f);
    // The low-pass memory is passed in by the caller and may have moved in the call above. The
    // figure expected below needs it to start at 0.
    tone = 0.0;
    const auto away = pellux::rotorChannel (lines.horn, lines.drum, tone, halfTurn, halfTurn, 1.0, 48000.0, 0.0);
    // The drum gives 0.34 and the horn 0.0225, so about 0.3625 is left of the 0.75 heard when
    // facing.
    EXPECT_NEAR (away, 0.5 * 0.68 + 0.25 * 0.2 * 0.45, 1e-6);
}
} // namespace

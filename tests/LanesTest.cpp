/*
 * Checks the two-lane arithmetic against the C++ standard library, one input at a time. Floor has
 * to agree in every bit, while sine and cosine of an angle in turns only have to stay within a
 * small tolerance. The last test covers loads and stores of one or two values, in double and in
 * float. Random inputs come from fixed seeds, so a failing value turns up again on the next run.
 */
#include "processor/engine/Lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
// Compares representations instead of values: == would accept 0.0 for -0.0, and the sign of a zero
// is part of what the floor test checks.
bool sameBits (double a, double b)
{
    return std::memcmp (&a, &b, sizeof (double)) == 0;
}

std::vector<double> awkwardValues()
{
    // Inputs where floor shortcuts break. Adding 0.5 to 0.49999999999999994 rounds up to 1.0, and
    // 4503599627370495.5 is the largest double that still has a fraction, just below 2^52.
    std::vector<double> values { 0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                                 4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 1.0e300, -1.0e300,
                                 std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() };
    std::mt19937_64 random (5);
    std::uniform_real_distribution<double> spread (-1.0e6, 1.0e6);
    for (int i = 0; i < 2000; ++i)
        values.push_back (spread (random));
    return values;
}

TEST (Lanes, FloorMatchesTheLibraryFloorBitForBit)
{
    for (const auto x : awkwardValues())
    {
        // The lanes get opposite signs, so each input is tried both ways and swapped lanes would
        // show up.
        const auto floored = pellux::floorOf (pellux::pairOf (x, -x));
        EXPECT_TRUE (sameBits (pellux::firstLane (floored), std::floor (x))) << x;
        EXPECT_TRUE (sameBits (pellux::secondLane (floored), std::floor (-x))) << -x;
    }

    EXPECT_TRUE (std::isnan (pellux::firstLane (pellux::floorOf (pellux::Lanes (std::nan (""))))));
}

// Within a few units in the last place of the library's sine and cosine of the same angle.
TEST (Lanes, SineAndCosineOfTurnsMatchTheLibrary)
{
    std::mt19937_64 random (9);
    std::uniform_real_distribution<double> turns (-3.0, 3.0);
    std::vector<double> cases { 0.0, 0.125, 0.25, 0.375, 0.5, 0.75, 1.0, -0.25, 0.999999999, 1.0e-12, 1000.3 };
    for (int i = 0; i < 20000; ++i)
        cases.push_back (turns (random));

    for (const auto t : cases)
    {
        const auto result = pellux::sineCosineOfTurns (pellux::Lanes (t));
        // The allowance grows with the angle because rounding 2πt does too: about 1e-15 near zero,
        // but about 1e-12 at t = 1000.3.
        EXPECT_NEAR (pellux::firstLane (result.sine), std::sin (6.283185307179586 * t), 1.0e-15 * (1.0 + std::abs (t))) << t;
        EXPECT_NEAR (pellux::firstLane (result.cosine), std::cos (6.283185307179586 * t), 1.0e-15 * (1.0 + std::abs (t))) << t;
    }
}

TEST (Lanes, AnOddRunLoadsAndStoresOneValue)
{
    const double values[] { 1.5, 2.5 };
    // The 7.0 is a sentinel: a store with count 1 must leave the second element alone.
    double out[] { 0.0, 7.0 };
    pellux::storeLanes (pellux::loadLanes (values, 1), out, 1);
    EXPECT_EQ (out[0], 1.5);
    EXPECT_EQ (out[1], 7.0);

    const float samples[] { 0.25f, -0.75f };
    float written[] { 0.0f, 3.0f };
    pellux::storeLanes (pellux::loadLanes (samples, 2) * pellux::Lanes (2.0), written, 2);
    EXPECT_EQ (written[0], 0.5f);
    EXPECT_EQ (written[1], -1.5f);
    // Storing one value over the previous result replaces 0.5 with 0.25 and must keep the -1.5
    // already there.
    pellux::storeLanes (pellux::loadLanes (samples, 1), written, 1);
    EXPECT_EQ (written[0], 0.25f);
    EXPECT_EQ (written[1], -1.5f);
}
} // namespace

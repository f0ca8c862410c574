/*
 * Compares fastFloor with std::floor and remainderOfTwo with std::fmod, bit for bit, on chosen
 * edge values and on many random ones. The fixed seeds make a failure repeatable.
 */
#include "processor/FastFloor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{
// Comparing bytes tells -0.0 from 0.0, which == would not. Two NaNs count as the same whatever
// their bits.
bool sameBits (double a, double b)
{
    return std::memcmp (&a, &b, sizeof (double)) == 0 || (std::isnan (a) && std::isnan (b));
}

TEST (FastFloor, MatchesTheLibraryFloorBitForBit)
{
    // 4503599627370495.5 is the largest double with a fraction; from 4503599627370496, or 2 to the
    // 52nd, upwards every double is whole.
    const double edges[] = { 0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 1.0 - 1e-16, -1e-300, 2.5, -2.5,
                             4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 1e300, -1e300,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min() };
    for (const auto x : edges)
        EXPECT_TRUE (sameBits (pellux::fastFloor (x), std::floor (x))) << x;

    std::mt19937_64 random (3);
    std::uniform_real_distribution<double> exponent (-20.0, 60.0);
    for (int i = 0; i < 200000; ++i)
    {
        // Drawing the exponent evenly spreads the tests over all magnitudes, on both sides of that
        // limit.
        const auto x = (random() % 2 == 0 ? 1.0 : -1.0) * std::pow (2.0, exponent (random));
        ASSERT_TRUE (sameBits (pellux::fastFloor (x), std::floor (x))) << x;
    }
}

TEST (FastFloor, RemainderOfTwoMatchesFmodBitForBit)
{
    std::mt19937_64 random (4);
    std::uniform_real_distribution<double> exponent (-30.0, 70.0);
    for (int i = 0; i < 200000; ++i)
    {
        // Only positive values are drawn here, up to 2 to the 70th.
        const auto x = std::pow (2.0, exponent (random));
        ASSERT_TRUE (sameBits (pellux::remainderOfTwo (x), std::fmod (x, 2.0))) << x;
    }

    for (const auto x : { 0.0, 1.0, 2.0, 3.0, 1.0e9 + 1.5, 2.0 - 1e-16, 9007199254740993.0 })
        EXPECT_TRUE (sameBits (pellux::remainderOfTwo (x), std::fmod (x, 2.0))) << x;
}
} // namespace

/*
 * Checks the smoother's exponential approach to its target, and its immediate jump there when the
 * sample rate is zero.
 */
#include "processor/engine/Smoother.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST (Smoother, CoversAllButOneOverEOfTheDistanceInOneTimeConstant)
{
    pellux::Smoother smoother;
    smoother.setUp (48000.0, 0.02, 1.0);
    EXPECT_EQ (smoother.value, 1.0);

    // 0.02 s at 48000 Hz makes 960 steps one time constant; two more follow below, hence the
    // exponent of -3.
    for (int i = 0; i < 960; ++i)
        smoother.step (0.25);

    EXPECT_NEAR (smoother.value, 0.25 + 0.75 * std::exp (-1.0), 1e-12);

    for (int i = 0; i < 2 * 960; ++i)
        smoother.step (0.25);

    EXPECT_NEAR (smoother.value, 0.25 + 0.75 * std::exp (-3.0), 1e-12);
}

TEST (Smoother, WithoutASampleRateJumpsStraightToTheTarget)
{
    pellux::Smoother smoother;
    smoother.setUp (0.0, 0.02, 1.0);
    EXPECT_EQ (smoother.step (-0.4), -0.4);
}
} // namespace

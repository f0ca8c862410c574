#include "processor/engine/DelayLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct SizeCase
{
    double sampleRate, milliseconds;
    int size;
};

class DelayLineSize : public testing::TestWithParam<SizeCase> {};

TEST_P (DelayLineSize, HoldsTheLengthPlusEightSpareSlots)
{
    const auto& c = GetParam();
    pellux::DelayLine line;
    EXPECT_EQ (line.getSize(), 0);
    line.prepare (c.sampleRate, c.milliseconds);
    EXPECT_EQ (line.getSize(), c.size);
}

INSTANTIATE_TEST_SUITE_P (Cases, DelayLineSize, testing::Values (
    SizeCase { 48000.0, 80.0, 3848 },
    SizeCase { 48000.0, 12.0, 584 },
    SizeCase { 44100.0, 80.0, 3536 },
    SizeCase { 44100.0, 12.0, 538 },
    SizeCase { 22050.0, 80.0, 1772 },
    SizeCase { 96000.0, 80.0, 7688 },
    SizeCase { 100.0, 12.0, 16 }));

// A line of `size` 584 with 1, 2, 3, ... pushed in order, `count` of them.
pellux::DelayLine rampLine (int count)
{
    pellux::DelayLine line;
    line.prepare (48000.0, 12.0);
    for (int i = 1; i <= count; ++i)
        line.push ((float) i);
    return line;
}

TEST (DelayLine, AWholeDelayReadsTheStoredSampleExactly)
{
    // 700 pushes wrap the 584 slots, so some reads cross the buffer's end.
    const auto line = rampLine (700);
    for (int d = 1; d <= 580; ++d)
        EXPECT_EQ (line.read (d), (float) (701 - d)) << "delay " << d;
}

TEST (DelayLine, AFractionalDelayInterpolatesBetweenNeighbours)
{
    // The cubic passes straight lines through unchanged, so a ramp shows the exact position.
    // (Below a delay of 2 the cubic's last neighbour is the slot about to be overwritten.)
    const auto line = rampLine (700);
    for (const double d : { 2.0, 2.5, 117.75, 150.125, 579.5 })
        EXPECT_NEAR (line.read (d), 701.0 - d, 1e-3) << "delay " << d;
}

TEST (DelayLine, FollowsACurveBetweenTheSamples)
{
    pellux::DelayLine line;
    line.prepare (48000.0, 12.0);
    for (int i = 0; i < 100; ++i)
        line.push ((float) std::sin (0.05 * i));

    // The newest sample is i = 99, so delay d sits at i = 100 - d.
    for (const double d : { 3.3, 10.5, 40.8 })
        EXPECT_NEAR (line.read (d), std::sin (0.05 * (100.0 - d)), 1e-5) << "delay " << d;
}

TEST (DelayLine, RequestsOutsideTheLineAreServedFromItsEnds)
{
    const auto line = rampLine (700);
    EXPECT_EQ (line.read (0.2), 700.0f);
    EXPECT_EQ (line.read (-50.0), 700.0f);
    EXPECT_EQ (line.read (1.0e6), line.read (580.0));
    EXPECT_EQ (line.read (std::nan ("")), 700.0f);
}

TEST (DelayLine, APositionAHairBeforeTheFirstSlotWrapsToIt)
{
    // Five pushes leave the write position at 5; a delay just above 5 lands a hair below slot 0,
    // which wraps to exactly the line's size and must read slot 0, not past the buffer.
    const auto line = rampLine (5);
    EXPECT_NEAR (line.read (std::nextafter (5.0, 6.0)), 1.0f, 1e-6);
}

TEST (DelayLine, ClearSilencesTheLineAndRewinds)
{
    auto line = rampLine (700);
    line.clear();
    EXPECT_EQ (line.getSize(), 584);
    for (const double d : { 1.0, 50.5, 580.0 })
        EXPECT_EQ (line.read (d), 0.0f);

    line.push (9.0f);
    EXPECT_EQ (line.read (1.0), 9.0f);
}
} // namespace

/*
 * Checks the blade animation's arithmetic and the rules that grey out knobs, without opening an
 * editor. Table-driven cases feed plain values to targetSpeed and KnobEnablement::from and compare
 * the results. The motion tests set speed and angle directly, then call advance with the elapsed
 * seconds and the target speed. Each test builds its own objects, so order does not matter.
 */
#include "editor/face/BladeMotion.h"
#include "editor/face/KnobEnablement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using pellux::BladeDrive;
using pellux::BladeMotion;

// The drive's values are, in order: bypassed, sync step, free rate in Hz, whether the host tempo
// is known, and the tempo in BPM. The name is printed when a case fails.
struct SpeedCase
{
    const char* name;
    BladeDrive drive;
    double degreesPerSecond;
};

class BladeTargets : public testing::TestWithParam<SpeedCase>
{
};

// A rate in Hz is multiplied by 50 to give degrees per second. When synced, the tempo and step
// give the rate first: 1/4 at 120 BPM is 120 / 60 = 2 Hz, so 100 degrees per second, and 1/32 is
// eight times that, 800.
TEST_P (BladeTargets, FollowTheRateAtFiftyDegreesPerHertz)
{
    EXPECT_NEAR (BladeMotion::targetSpeed (GetParam().drive), GetParam().degreesPerSecond, 1e-9) << GetParam().name;
}

// syncstep indexes: 1 "1/1", 3 "1/4", 12 "1/32".
INSTANTIATE_TEST_SUITE_P (
    Drives, BladeTargets,
    testing::Values (SpeedCase { "free 5 Hz", { false, 0.0f, 5.0f, true, 120.0f }, 250.0 },
                     SpeedCase { "1/4 at 120 BPM", { false, 3.0f, 5.0f, true, 120.0f }, 100.0 },
                     SpeedCase { "1/32 at 120 BPM", { false, 12.0f, 5.0f, true, 120.0f }, 800.0 },
                     SpeedCase { "1/1 at 60 BPM", { false, 1.0f, 5.0f, true, 60.0f }, 12.5 },
                     SpeedCase { "1/4 at 0.5 BPM, used as reported", { false, 3.0f, 5.0f, true, 0.5f }, 50.0 * 0.5 / 60.0 },
                     SpeedCase { "synced with no host tempo follows the rate", { false, 3.0f, 2.0f, false, 120.0f }, 100.0 },
                     SpeedCase { "a step of 3.9 truncates to 1/4", { false, 3.9f, 5.0f, true, 120.0f }, 100.0 },
                     SpeedCase { "a step above the table clamps to 1/32", { false, 40.0f, 5.0f, true, 120.0f }, 800.0 },
                     SpeedCase { "a step below the table is free", { false, -3.0f, 5.0f, true, 120.0f }, 250.0 },
                     SpeedCase { "bypassed stands still", { true, 0.0f, 5.0f, true, 120.0f }, 0.0 },
                     SpeedCase { "bypassed and synced stands still", { true, 3.0f, 5.0f, true, 120.0f }, 0.0 }));

TEST (BladeMotion, BypassRunsTheBladesDownWithTheTimeConstant)
{
    BladeMotion motion;
    motion.speed = 250.0; // turning at a free 5 Hz

    // Many short frames must add up to the same decay as one long one. The tight tolerance below
    // needs a true exponential step: a linear step of 1/36 per frame would end near 90.7 instead
    // of 91.97.
    for (int frame = 0; frame < 36; ++frame) // 0.6 s at 60 frames a second
        motion.advance (1.0 / 60.0, 0.0);
    EXPECT_NEAR (motion.speed, 250.0 * std::exp (-1.0), 0.01);
    EXPECT_NEAR (motion.speed, 92.0, 0.5);

    for (int frame = 0; frame < 36; ++frame)
        motion.advance (1.0 / 60.0, 0.0);
    // After 1.2 s, two time constants have passed: 250 * exp (-2) is about 33.8.
    EXPECT_NEAR (motion.speed, 34.0, 0.5);
}

TEST (BladeMotion, AFrameOfNoTimeMovesNothing)
{
    BladeMotion motion;
    motion.speed = 100.0;
    motion.angle = 12.0;
    // The target differs from the current speed, so a step that ignored the elapsed time would
    // show up here. The comparisons are exact because no rounding drift is allowed either.
    motion.advance (0.0, 500.0);
    EXPECT_EQ (motion.speed, 100.0);
    EXPECT_EQ (motion.angle, 12.0);
}

TEST (BladeMotion, TheLongestFrameClosesAboutFifteenPercentOfTheGap)
{
    BladeMotion motion;
    // Speed and angle must start at zero for these numbers to hold. 0.1 s over the 0.6 s time
    // constant gives the exponent 1/6, so the speed reaches about 153.5 and the angle about 15.35;
    // moving by the old speed would leave the angle at 0.
    motion.advance (0.1, 1000.0);
    EXPECT_NEAR (motion.speed, 1000.0 * (1.0 - std::exp (-1.0 / 6.0)), 1e-9);
    EXPECT_NEAR (motion.speed / 1000.0, 0.154, 0.001);
    EXPECT_NEAR (motion.angle, motion.speed * 0.1, 1e-9) << "the angle moves by the new speed";
}

TEST (BladeMotion, TheAngleWrapsWithoutAJumpInSpeed)
{
    BladeMotion motion;
    motion.speed = 600.0;
    motion.angle = 359.0;
    // The speed already equals the target, so it must stay exactly 600. The angle goes 359 + 600 *
    // 0.01 = 365, which wraps to 5.
    motion.advance (0.01, 600.0);
    EXPECT_NEAR (motion.angle, 5.0, 1e-9);
    EXPECT_EQ (motion.speed, 600.0);
    EXPECT_TRUE (motion.movedFrom (359.0f)) << "the wrap itself is a movement worth a repaint";
}

// The threshold works in both directions: a difference of 0.005 is ignored, while 0.02 either way
// counts.
TEST (BladeMotion, OnlyMovementsAboveAHundredthOfADegreeRepaint)
{
    BladeMotion motion;
    motion.angle = 10.0;
    EXPECT_FALSE (motion.movedFrom (10.0f));
    EXPECT_FALSE (motion.movedFrom (10.005f));
    EXPECT_TRUE (motion.movedFrom (10.02f));
    EXPECT_TRUE (motion.movedFrom (9.98f));
}

struct EnablementCase
{
    const char* name;
    // Raw parameter values, kept as floats so that a case can lie between two choices.
    float mode, panMode, syncStep;
    bool tempoKnown;
    bool panDepth, rate, wave, smooth, swing; // disabled?
};

class Enablement : public testing::TestWithParam<EnablementCase>
{
};

// Spin disables wave and smooth, and also swing while the pan is off. Pan off disables the pan
// depth, and a sync step disables the rate only if the host tempo is known. In the rounding case
// 0.6, 0.4 and 0.6 become Spin, Off and step 1, which together disable all five knobs.
TEST_P (Enablement, DisablesTheKnobsWithNothingToDo)
{
    const auto& c = GetParam();
    const auto e = pellux::KnobEnablement::from (c.mode, c.panMode, c.syncStep, c.tempoKnown);
    EXPECT_EQ (e.panDepthDisabled, c.panDepth) << c.name;
    EXPECT_EQ (e.rateDisabled, c.rate) << c.name;
    EXPECT_EQ (e.waveDisabled, c.wave) << c.name;
    EXPECT_EQ (e.smoothDisabled, c.smooth) << c.name;
    EXPECT_EQ (e.swingDisabled, c.swing) << c.name;
}

// mode: 0 Drift, 1 Spin, 2 Chop, 3 Swirl; panmode: 0 Off, 1 Auto.
INSTANTIATE_TEST_SUITE_P (
    Settings, Enablement,
    testing::Values (EnablementCase { "Spin, pan off", 1, 0, 0, false, true, false, true, true, true },
                     EnablementCase { "Spin, auto-pan", 1, 1, 0, false, false, false, true, true, false },
                     EnablementCase { "Drift, pan off", 0, 0, 0, false, true, false, false, false, false },
                     EnablementCase { "Chop, auto-pan", 2, 1, 0, true, false, false, false, false, false },
                     EnablementCase { "synced with a host tempo", 3, 1, 3, true, false, true, false, false, false },
                     EnablementCase { "synced with no host tempo", 3, 1, 3, false, false, false, false, false, false },
                     EnablementCase { "raw values round to the nearest choice", 0.6f, 0.4f, 0.6f, true, true, true, true, true, true },
                     EnablementCase { "a step under a half is free", 2, 1, 0.4f, true, false, false, false, false, false }));
} // namespace

/*
 * Sends noise, tones, impulses and steady levels through the engine and compares the output with a
 * formula or a measured level. The first half takes the modes in turn: the gain shape of Chop, the
 * fixed delays of Drift and Swirl, the rotors of Spin. The rest covers the stages after the mode,
 * most of them through transparentChop, whose wet signal equals its input. A test sets its
 * parameters, settles the rig so that gliding values arrive, and only then processes the signal it
 * measures.
 */
#include "EngineRig.h"
#include "SignalProbe.h"

#include "processor/WaveShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using pellux::test::EngineRig;
using pellux::test::noise;

// Chop at depth 0 passes the dry signal as its wet one, which lets the later stages show alone.
EngineRig transparentChop (double sampleRate = 48000.0)
{
    EngineRig rig (sampleRate);
    rig.params.mode = pellux::modeChop;
    rig.params.depth = 0.0;
    return rig;
}

TEST (EngineChop, AtDepthZeroTheOutputIsTheInput)
{
    auto rig = transparentChop();
    // The comparison below is exact, so no parameter may still be gliding when the noise goes in.
    rig.settle (1.0);
    const auto input = noise (4096, 7);
    const auto out = rig.process (input);
    EXPECT_EQ (out.left, input);
    EXPECT_EQ (out.right, input);
}

struct ShapeCase
{
    double wave;
    double width;
};

class EngineChopAtFullDepth : public testing::TestWithParam<ShapeCase> {};

// With a steady input the output traces the gain shape; width moves the right channel's shape
// ahead by half the width in cycles.
TEST_P (EngineChopAtFullDepth, IsTheInputTimesTheGainShape)
{
    const auto& c = GetParam();
    EngineRig rig;
    rig.params.mode = pellux::modeChop;
    rig.params.depth = 1.0;
    rig.params.smooth = 0.0;
    rig.params.wave = c.wave;
    rig.params.width = c.width;
    // A cycle lasts 4 s, exactly the length rendered below, so the output passes both the bottom
    // and the top of the shape.
    rig.setFreeRate (0.25);
    rig.settle (1.0, 1.0f);

    const auto shape = pellux::makeWaveShape (c.wave);
    // Settling has already moved the LFO, so the expected curve must start from the engine's
    // present phase.
    const auto start = rig.engine.currentPhase();
    const auto out = rig.processConstant (4 * 48000, 1.0f);
    for (int k = 0; k < 4 * 48000; k += 37)
    {
        // The phase is left unwrapped; less the offset it can lie below 0 or above 1, and
        // waveShapeValue is given it as it is.
        const auto x = start + k * 0.25 / 48000.0;
        EXPECT_NEAR (out.left[(size_t) k], pellux::waveShapeValue (x - shape.phaseOffset, shape.skew, shape.curve), 5e-3) << k;
        EXPECT_NEAR (out.right[(size_t) k], pellux::waveShapeValue (x + 0.5 * c.width - shape.phaseOffset, shape.skew, shape.curve), 5e-3) << k;
    }
    // The loop's tolerance of 5e-3 would accept a shape that stops short of its ends; these limits
    // are tighter.
    EXPECT_LT (*std::min_element (out.left.begin(), out.left.end()), 1e-3f);
    EXPECT_GT (*std::max_element (out.left.begin(), out.left.end()), 0.999f);
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineChopAtFullDepth, testing::Values (
    ShapeCase { 0.0, 0.0 }, ShapeCase { 0.5, 0.0 }, ShapeCase { 0.75, 0.5 }, ShapeCase { 1.0, 0.2 }));

struct DelayCase
{
    int mode;
    double rateHz;
    double sampleRate;
    // In samples: the centre length times the sample rate.
    int readDelay;
    // The part of the input that the mode itself adds to its delayed signal, apart from the mix
    // parameter.
    double dryShare;
};

class EngineDelayAtDepthZero : public testing::TestWithParam<DelayCase> {};

// Drift at a fast rate sits at its 3 ms minimum centre; Swirl at 1 Hz at its 12 ms one, mixed
// half and half with the dry signal (a comb). The current input is pushed before the read, so a
// read delay of d samples hears the input d - 1 samples back.
TEST_P (EngineDelayAtDepthZero, IsAFixedDelayOfTheCentreLength)
{
    const auto& c = GetParam();
    EngineRig rig (c.sampleRate);
    rig.params.mode = c.mode;
    rig.params.depth = 0.0;
    rig.setFreeRate (c.rateHz);
    rig.settle (1.0);

    const auto input = noise (8192, 11);
    const auto out = rig.process (input);
    // A read delay of 144 gives a lag of 143, because the current sample is already in the line
    // when it is read.
    const auto lag = c.readDelay - 1;
    for (int k = 0; k < (int) input.size(); ++k)
    {
        // The first lag samples still hear the silence the rig settled on.
        const auto delayed = k >= lag ? input[(size_t) (k - lag)] : 0.0f;
        const auto expected = (1.0 - c.dryShare) * delayed + c.dryShare * input[(size_t) k];
        ASSERT_NEAR (out.left[(size_t) k], expected, 1e-6) << k;
        ASSERT_NEAR (out.right[(size_t) k], expected, 1e-6) << k;
    }
}

// 3 ms is 144 samples at 48 kHz and 288 at 96 kHz; 12 ms is 576 and 1152. Two sample rates show
// that the delay is held in time and not in samples.
INSTANTIATE_TEST_SUITE_P (Cases, EngineDelayAtDepthZero, testing::Values (
    DelayCase { pellux::modeDrift, 20.0, 48000.0, 144, 0.0 },
    DelayCase { pellux::modeDrift, 25.0, 96000.0, 288, 0.0 },
    DelayCase { pellux::modeSwirl, 1.0, 48000.0, 576, 0.5 },
    DelayCase { pellux::modeSwirl, 2.0, 96000.0, 1152, 0.5 }));

struct SpinCase
{
    double sampleRate;
    // The sweep stops below this frequency; at lower sample rates it ends earlier and the
    // tolerance is wider.
    double highestHz;
    double toleranceDb;
};

class EngineSpinAtDepthZero : public testing::TestWithParam<SpinCase> {};

TEST_P (EngineSpinAtDepthZero, HasAFlatMagnitudeAndArrives1Point4MsLate)
{
    const auto& c = GetParam();
    EngineRig rig (c.sampleRate);
    rig.params.mode = pellux::modeSpin;
    rig.params.depth = 0.0;
    rig.settle (1.0);

    std::vector<float> impulse (16384, 0.0f);
    // The response to a unit impulse carries the whole transfer function, so its level at a
    // frequency is the gain there, and its first clear sample gives the delay.
    impulse[0] = 1.0f;
    const auto out = rig.process (impulse);

    for (const auto* response : { &out.left, &out.right })
    {
        // Steps of a constant ratio spread the checks evenly over the octaves.
        for (double hz = 20.0; hz < c.highestHz; hz *= 1.2)
            EXPECT_NEAR (pellux::test::responseDb (*response, hz, c.sampleRate), 0.0, c.toleranceDb) << hz << " Hz";

        const auto firstArrival = std::find_if (response->begin(), response->end(), [] (float s) { return std::abs (s) > 1e-3f; });
        // At 48 kHz 1.4 ms is 67.2 samples, less the one for pushing the input before the read:
        // 66.2, within 2 either way. If nothing passes the threshold, the distance is the full
        // 16384 and the check fails.
        EXPECT_NEAR ((double) (firstArrival - response->begin()), 1.4e-3 * c.sampleRate - 1.0, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineSpinAtDepthZero, testing::Values (
    SpinCase { 44100.0, 8000.0, 0.3 },
    SpinCase { 48000.0, 10000.0, 0.25 },
    SpinCase { 96000.0, 16000.0, 0.2 }));

TEST (EngineSpin, AtFullDepthTheRotationModulatesTheSignal)
{
    EngineRig still (48000.0), turning (48000.0);
    for (auto* rig : { &still, &turning })
    {
        rig->params.mode = pellux::modeSpin;
        rig->setFreeRate (6.0);
        rig->settle (1.0);
    }
    // Both rigs have run at the same rate so far and differ only in depth from here on; the second
    // settling lets the new depth arrive.
    still.params.depth = 0.0;
    turning.params.depth = 1.0;
    still.settle (0.5);
    turning.settle (0.5);

    // A steady 3 kHz tone through the horn, once the filters have settled on it: the turning
    // horn's level swings with the rotation.
    const auto tone = pellux::test::sine (48000, 3000.0, 0.5, 48000.0);
    const auto quiet = still.process (tone), moving = turning.process (tone);
    // The ratio of the loudest to the quietest window. Each window of 480 samples is 10 ms and
    // holds 30 periods of the tone, so its peak is the level and not a point on the wave; the
    // first 4800 samples are left out while the filters settle.
    const auto swing = [] (const std::vector<float>& s)
    {
        const auto peaks = pellux::test::windowPeaks (s, 4800, 480);
        const auto [lowest, highest] = std::minmax_element (peaks.begin(), peaks.end());
        return (double) *highest / *lowest;
    };

    EXPECT_LT (swing (quiet.left), 1.01);
    EXPECT_GT (swing (moving.left), 1.5);
    EXPECT_GT (swing (moving.right), 1.5);
}

class EngineMemory : public testing::TestWithParam<int> {};

TEST_P (EngineMemory, ResetForgetsEveryDelayAndFilter)
{
    // The run without a reset proves that the mode leaves a tail after the noise; without it the
    // run with a reset could pass on an engine that never rings.
    for (const bool reset : { false, true })
    {
        EngineRig rig;
        rig.params.mode = GetParam();
        rig.params.depth = 0.7;
        rig.process (noise (4096, 17));
        if (reset)
            rig.engine.reset();

        const auto out = rig.processConstant (4096, 0.0f);
        const auto silent = std::all_of (out.left.begin(), out.left.end(), [] (float s) { return s == 0.0f; });
        EXPECT_EQ (silent, reset) << (reset ? "old audio after a reset" : "no tail without a reset");
    }
}

// Chop is left out: its output is the input times a gain, so silence gives silence even without a
// reset.
INSTANTIATE_TEST_SUITE_P (DelayModes, EngineMemory, testing::Values (pellux::modeDrift, pellux::modeSpin, pellux::modeSwirl));

struct RotorSpeedCase
{
    double toneHz;
    double turnsPerCycle; // the rotor's speed as a share of the LFO rate
    // The speed of the other band's rotor, which must hardly show in this tone's level.
    double otherRotor;
};

class EngineSpinSpeeds : public testing::TestWithParam<RotorSpeedCase> {};

// A tone in one band rises and falls in level as that band's rotor turns; the level's own
// rhythm shows the rotor's speed.
TEST_P (EngineSpinSpeeds, HornTurnsAtTheRateDrumAtFourFifthsOfIt)
{
    const auto& c = GetParam();
    EngineRig rig;
    rig.params.mode = pellux::modeSpin;
    rig.params.depth = 1.0;
    rig.setFreeRate (5.0);
    rig.settle (4.0);

    const auto out = rig.process (pellux::test::sine (4 * 48000, c.toneHz, 0.5, 48000.0)).left;
    // Each window is one period of the tone, 16 samples at 3 kHz and 240 at 200 Hz, so each holds
    // one full peak.
    const auto level = pellux::test::windowPeaks (out, 0, (size_t) (48000.0 / c.toneHz));

    // One level value per period makes the tone's frequency the sample rate of the level.
    const auto levelRate = c.toneHz;
    // The first 20 windows are skipped as the onset of the tone; at 200 Hz 780 of 800 remain.
    const auto count = (int) level.size() - 20;
    // At 5 Hz the horn turns 5 times a second and the drum 3.95 times. Nearly 4 s of level are
    // long enough to tell the two apart.
    const auto own = pellux::test::toneAmplitude (level, 20, count, 5.0 * c.turnsPerCycle, levelRate);
    const auto other = pellux::test::toneAmplitude (level, 20, count, 5.0 * c.otherRotor, levelRate);
    EXPECT_GT (own, 5.0 * other);
}

INSTANTIATE_TEST_SUITE_P (Bands, EngineSpinSpeeds, testing::Values (
    RotorSpeedCase { 3000.0, 1.0, 0.79 }, RotorSpeedCase { 200.0, 0.79, 1.0 }));

struct FadeCase
{
    double mix;
    bool fades;
};

class EngineModeChange : public testing::TestWithParam<FadeCase> {};

// A steady input reads back unchanged from the wet line, so only the fade can move the output.
TEST_P (EngineModeChange, FadesTheWetSignalBackInOver15Ms)
{
    const auto& c = GetParam();
    auto rig = transparentChop();
    rig.params.mix = c.mix;
    rig.settle (1.0, 0.5f);

    rig.params.mode = pellux::modeDrift;
    auto out = rig.processConstant (2400, 0.5f).left;
    // The fade has to carry on across the block boundary; starting it again here would break the
    // single curve expected below.
    const auto more = rig.processConstant (2400, 0.5f).left;
    out.insert (out.end(), more.begin(), more.end());

    for (size_t k = 0; k < out.size(); ++k)
    {
        // The time constant is 0.015 * 48000 = 720 samples. The fade moves before it is applied,
        // hence k + 1: the first sample is 0.5 * (1 - exp(-1 / 720)), about 0.0007. At mix 0 only
        // the dry signal is heard, so the change of mode must not show at all.
        if (c.fades)
            ASSERT_NEAR (out[k], 0.5 * (1.0 - std::exp (-(double) (k + 1) / (0.015 * 48000.0))), 1e-6) << k;
        else
            ASSERT_EQ (out[k], 0.5f) << k;
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineModeChange, testing::Values (FadeCase { 1.0, true }, FadeCase { 0.0, false }));

TEST (EngineModeChange, KeepingTheModeDoesNotFade)
{
    auto rig = transparentChop();
    rig.settle (1.0, 0.5f);
    // Exact equality rules out even a fade that starts close to full level.
    const auto out = rig.processConstant (512, 0.5f);
    EXPECT_EQ (out.left, std::vector<float> (512, 0.5f));
}

struct TinyCase
{
    double mix;
    float input;
    float output;
};

class EngineOutputFlush : public testing::TestWithParam<TinyCase> {};

TEST_P (EngineOutputFlush, FlushesOnlyTheMixedPath)
{
    const auto& c = GetParam();
    auto rig = transparentChop();
    rig.params.mix = c.mix;
    rig.settle (1.0);

    const auto out = rig.processConstant (64, c.input);
    EXPECT_EQ (out.left, std::vector<float> (64, c.output));
    EXPECT_EQ (out.right, std::vector<float> (64, c.output));
}

// 1e-30 is still a normal float, so flushing denormals in the processor would not remove it; the
// zero comes from the engine's own flush. At mix 0 the sample passes untouched, at mix 0.5 the dry
// half is flushed along with the wet one, and 1e-20 is large enough to survive.
INSTANTIATE_TEST_SUITE_P (Cases, EngineOutputFlush, testing::Values (
    TinyCase { 0.0, 1e-30f, 1e-30f },
    TinyCase { 1.0, 1e-30f, 0.0f },
    TinyCase { 0.5, -1e-30f, 0.0f },
    TinyCase { 1.0, 1e-20f, 1e-20f }));

struct GainCase
{
    double outputDb;
    double gain;
};

class EngineOutputGain : public testing::TestWithParam<GainCase> {};

TEST_P (EngineOutputGain, ScalesByTheDecibelsHeldToMinus60To24)
{
    const auto& c = GetParam();
    auto rig = transparentChop();
    rig.params.outputDb = c.outputDb;
    rig.settle (1.0);

    const auto out = rig.processConstant (16, 0.01f);
    // The tolerance is relative to the gain, so the case at 0.001 is held as tightly as the one at
    // 15.8.
    EXPECT_NEAR (out.left.back() / 0.01, c.gain, c.gain * 1e-6);
}

// A gain is 10^(dB / 20). 40 dB is held to 24, giving 15.85, and -100 to -60, giving 0.001; NaN
// also lands on the lower limit.
INSTANTIATE_TEST_SUITE_P (Cases, EngineOutputGain, testing::Values (
    GainCase { 0.0, 1.0 },
    GainCase { 6.0, 1.9952623 },
    GainCase { -12.0, 0.2511886 },
    GainCase { 40.0, 15.848932 },
    GainCase { -100.0, 0.001 },
    GainCase { std::numeric_limits<double>::quiet_NaN(), 0.001 }));

struct SaturationCase
{
    double amount;
    // The slope of the saturation curve around zero, where it acts as a plain gain.
    double smallSignalGain;
};

class EngineSaturation : public testing::TestWithParam<SaturationCase> {};

TEST_P (EngineSaturation, DrivesTheWetSignal)
{
    const auto& c = GetParam();
    auto rig = transparentChop();
    rig.params.saturation = c.amount;
    rig.settle (1.0);

    // An amplitude of 0.001 stays on the nearly straight part of the curve, so the tone comes back
    // scaled and hardly distorted.
    const auto out = rig.process (pellux::test::sine (48000, 1000.0, 0.001, 48000.0));
    // Measures the second half second only, 500 whole periods, past the start of the tone.
    EXPECT_NEAR (pellux::test::toneAmplitude (out.left, 24000, 24000, 1000.0, 48000.0) / 0.001, c.smallSignalGain,
                 c.smallSignalGain * 0.005);
}

INSTANTIATE_TEST_SUITE_P (Cases, EngineSaturation, testing::Values (
    SaturationCase { 0.0, 1.0 },
    SaturationCase { 0.5, 1.5106 },
    SaturationCase { 1.0, 1.9085 }));

// The case with amount 0 above allows half a percent; here the samples must be identical, which a
// curve that is merely close to straight would not give.
TEST (EngineSaturation, IsSkippedAtZero)
{
    auto rig = transparentChop();
    rig.settle (1.0);
    const auto input = noise (1024, 5);
    EXPECT_EQ (rig.process (input).left, input);
}

class EnginePingPong : public testing::TestWithParam<double> {};

// The first step after a reset is odd, so Ping-Pong starts hard right; only the wet share moves.
TEST_P (EnginePingPong, PansTheWetSignalOnly)
{
    const auto mix = GetParam();
    auto rig = transparentChop();
    rig.params.mix = mix;
    rig.params.panMode = pellux::panPingPong;
    rig.params.panDepth = 1.0;
    // At 0.01 Hz the LFO stays on its first step for the whole test, so the pan does not change
    // sides.
    rig.setFreeRate (0.01);
    rig.settle (1.0);

    const pellux::test::StereoSignal input { noise (2048, 21), noise (2048, 22) };
    const auto out = rig.process (input);
    for (size_t k = 0; k < input.left.size(); ++k)
    {
        const auto l = (double) input.left[k], r = (double) input.right[k];
        // Hard right folds both channels into the right one with a gain of the square root of 2: l
        // = r = 0.5 gives 0.707. The wet left is then silent, so the left output keeps only its
        // dry share.
        const auto wetRight = (l + r) * 0.5 * 1.41421356237;
        ASSERT_NEAR (out.left[k], (1.0 - mix) * l, 1e-6) << k;
        ASSERT_NEAR (out.right[k], mix * wetRight + (1.0 - mix) * r, 1e-6) << k;
    }
}

INSTANTIATE_TEST_SUITE_P (Mixes, EnginePingPong, testing::Values (1.0, 0.5));

TEST (EnginePan, SwitchedOffGlidesBackToTheCentreAndStopsPanning)
{
    auto rig = transparentChop();
    rig.params.panMode = pellux::panAuto;
    rig.params.panDepth = 1.0;
    // Lets the pan take effect first, so that switching it off has something to undo.
    rig.settle (0.3);

    rig.params.panMode = pellux::panOff;
    rig.settle (1.0);
    EXPECT_LT (std::abs (rig.engine.lastPan), 1e-9);

    const auto input = noise (1024, 9);
    // The pan above may still be a tiny amount off centre; identical samples show that it is no
    // longer applied.
    EXPECT_EQ (rig.process (input).left, input);
}
} // namespace

/*
 * Turns one chunk of samples into output, stage by stage, through the arrays of an Engine::Chunk.
 * runChunk fixes the order: smoothed controls and raw phase, LFO and pan position, gain curves,
 * the mode's wet signal, saturation, panning, final mix. The arrays start unset, so a stage moved
 * ahead of the one that fills its inputs would read garbage. State that outlives a chunk
 * (smoothers, phases, delay lines, filter and saturator memories) stays in the Engine, and loops
 * that work on local copies write them back. Loops without sample-to-sample feedback run two or
 * four samples at once; recursive ones go in sample order.
 */
#include "processor/engine/Engine.h"

#include "processor/FastFloor.h"
#include "processor/engine/EngineChunk.h"
#include "processor/engine/Lanes.h"
#include "processor/engine/LfoWarp.h"
#include "processor/engine/Rotor.h"
#include "processor/engine/Avx2Loops.h"

#include <cmath>
#include <cstddef>

namespace pellux
{
namespace
{
    // Depth blends between no change and the full gain: at depth 0 the factor is 1, at depth 1 it
    // is `gain`. With gain 0.25 and depth 0.5 it is 1 - 0.75 * 0.5 = 0.625.
    float chop (double gain, double depth, float x) noexcept
    {
        return static_cast<float> ((1.0 - (1.0 - gain) * depth) * x);
    }

    // Runs `body (first, count)` over a chunk (from `start`) two samples at a time; an odd chunk
    // ends with one.
    template <typename Body>
    void forEachLanePair (std::size_t size, std::size_t start, Body&& body) noexcept
    {
        // Five samples from 0 give the calls (0, 2), (2, 2) and (4, 1), so a body must pass
        // `count` on to its loads and stores.
        for (auto first = start; first < size; first += laneCount)
            body (first, std::min (laneCount, size - first));
    }

    template <typename Body>
    void forEachLanePair (std::size_t size, Body&& body) noexcept
    {
        forEachLanePair (size, 0, body);
    }

    // The fractional part of a rotation phase; a phase that has just passed 1 needs no floor.
    double wrappedTurn (double x) noexcept
    {
        // The short way covers a turn from 0 to 1 plus a step below one cycle: 1.25 becomes 0.25.
        // Larger or negative values take the floor below.
        if (x >= 0.0 && x < 2.0)
            return x >= 1.0 ? x - 1.0 : x;

        return x - fastFloor (x);
    }
} // namespace

// `left` and `right` are input and output at once: the chunk's dry pointers point into them, so
// nothing may write there before the final mix. `length` runs from 1 to engineChunkSize, as the
// arrays hold no more and later stages read the sample at size - 1.
void Engine::runChunk (Block& block, float* left, float* right, int length) noexcept
{
    Chunk chunk (left, right, length);
    stepControls (block, chunk);
    runLfo (block, chunk);
    shapeGains (block, chunk);

    // Every mode feeds the wet lines; Drift and Swirl read them right after each push.
    switch (block.mode)
    {
        case modeDrift: runDelayMode (block.drift, false, chunk); break;
        case modeSwirl: runDelayMode (block.swirl, true, chunk); break;
        case modeSpin:  pushWetLines (chunk); runSpin (block, chunk); break;
        // Takes modeChop and also any mode value without a case of its own. The wet lines are
        // filled here although Chop never reads them, so that a switch to Drift or Swirl finds
        // recent input in them.
        default:        pushWetLines (chunk); runChop (chunk); break;
    }

    runSaturation (chunk);
    runPan (block, chunk);

    // The dry samples have been read by every stage by now, so the output can replace them.
    // The mode fade applies to the wet signal only; an output too small to matter is flushed so
    // the host never sees a denormal.
    const Lanes flushBelow (static_cast<double> (1e-25f));
    // Rounds down to whole fours: a chunk of 50 gives 48 samples to the four-lane routine, and the
    // loop below starts at 48 for the last two. On SSE2 this is 0 and the loop does the whole
    // chunk.
    const auto wideDone = lanes == InstructionSet::avx2 ? chunk.size & ~std::size_t { 3 } : 0;

    if (wideDone > 0)
        avx2::mixOutputs ({ chunk.fade.data(), chunk.mix.data(), chunk.outputGain.data(), chunk.wetL.data(), chunk.wetR.data(),
                            chunk.dryL, chunk.dryR, left, right }, wideDone);

    forEachLanePair (chunk.size, wideDone, [&] (std::size_t i, std::size_t count)
    {
        const auto fade = loadLanes (&chunk.fade[i], count);
        const auto mix = loadLanes (&chunk.mix[i], count);
        const auto gain = loadLanes (&chunk.outputGain[i], count);
        // Decided per sample: below this mix the output is the dry sample times the gain, with no
        // part of the wet signal in it.
        const auto dryOnly = mix < Lanes (0.000001);

        const auto mixed = [&] (const float* wet, const float* dry, float* out)
        {
            const auto x = loadLanes (dry, count);
            const auto faded = roundedToFloat (loadLanes (wet, count) * fade);
            const auto blended = roundedToFloat ((faded * mix + (Lanes (1.0) - mix) * x) * gain);
            const auto flushed = xsimd::select (xsimd::abs (blended) < flushBelow, Lanes (0.0), blended);
            storeLanes (xsimd::select (dryOnly, x * gain, flushed), out, count);
        };

        mixed (&chunk.wetL[i], chunk.dryL + i, left + i);
        mixed (&chunk.wetR[i], chunk.dryR + i, right + i);
    });
}

// Runs in every mode, so these smoothers advance by the chunk's length whether or not a stage uses
// their values. The mode fade heads for 1 because startBlock drops it to 0 on a mode change, which
// brings the new mode's wet signal in from silence.
void Engine::stepControls (const Block& block, Chunk& chunk) noexcept
{
    const auto n = chunk.size;
    panDepthSmoothed.run (block.panDepth, chunk.panDepth.data(), n);
    depthSmoothed.run (block.depth, chunk.depth.data(), n);
    widthOffset.run (block.widthOffset, chunk.widthOffset.data(), n);
    satSmoothed.run (block.saturation, chunk.saturation.data(), n);
    mixSmoothed.run (block.mix, chunk.mix.data(), n);
    outputGain.run (block.outputGain, chunk.outputGain.data(), n);
    modeFade.run (1.0, chunk.fade.data(), n);

    for (std::size_t i = 0; i < n; ++i)
    {
        // Stored before the step, so the first sample of a block uses exactly the phase startBlock
        // anchored. The phase is left unwrapped here because the step index and swing need whole
        // cycles; at 2 Hz and 48 kHz, 64 samples add 64 / 24000 of a cycle.
        chunk.phase[i] = phase;
        phase += block.increment;
    }
}

void Engine::runLfo (const Block& block, Chunk& chunk) noexcept
{
    const auto autoPan = block.panMode == panAuto;

    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        const auto lfo = warpLfo<LaneMaths> (loadLanes (&chunk.phase[i], count), block.swingSplit, block.stepThreshold);
        storeLanes (lfo.warpedPhase, &chunk.warpedPhase[i], count);
        storeLanes (lfo.step, &chunk.step[i], count);
        storeLanes (autoPan ? autoPanPosition<LaneMaths> (lfo.warpedPhase) : Lanes (0.0), &chunk.autoPan[i], count);
    });

    const auto last = chunk.size - 1;

    // A step can begin in the middle of a chunk, so these modes compare the index sample by sample
    // and change the target at the exact sample where it moves.
    if (followsPanTarget (block.panMode))
    {
        for (std::size_t i = 0; i < chunk.size; ++i)
        {
            const auto stepIndex = stepIndexOf (chunk.step[i]);

            // Tests for a difference, not an increase, since a host that jumps back moves the
            // phase backwards too. A jump over several steps counts as one action.
            if (stepIndex != lastStepIndex)
            {
                // Has to be stored before the action, because the ping-pong target is worked out
                // from lastStepIndex.
                lastStepIndex = stepIndex;
                runStepAction (block.panMode);
            }

            chunk.pan[i] = panValue.step (panTarget);
        }
    }
    else
    {
        // Off and Auto take no action on a new step, so only the chunk's last step counts.
        lastStepIndex = stepIndexOf (chunk.step[last]);

        if (autoPan)
            for (std::size_t i = 0; i < chunk.size; ++i)
                chunk.pan[i] = panValue.step (chunk.autoPan[i]);
        else
            panValue.run (0.0, chunk.pan.data(), chunk.size);
    }

    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        // Scales the smoothed position by the depth in place, so runPan and lastPan get the
        // finished value while panValue itself remains unscaled.
        storeLanes (loadLanes (&chunk.pan[i], count) * loadLanes (&chunk.panDepth[i], count), &chunk.pan[i], count);
    });

    lastPhase = chunk.warpedPhase[last];
    lastPan = chunk.pan[last];
}

// Moves only the target; panValue glides towards it over the following samples. Random mode
// advances the generator once per action, so its sequence depends on how many steps have passed
// and not on the chunk size.
void Engine::runStepAction (int panMode) noexcept
{
    if (panMode == panPingPong)
    {
        panTarget = pingPongTarget (lastStepIndex);
    }
    else if (panMode == panRandom)
    {
        rngState = nextRandomState (rngState);
        panTarget = randomPanTarget (rngState);
    }
}

// Fills both gain curves from the warped phase, then smooths them in place. The right channel
// reads the shape `width` cycles ahead, at most half a cycle, as startBlock halves the 0 to 1
// setting.
void Engine::shapeGains (const Block& block, Chunk& chunk) noexcept
{
    const Lanes phaseOffset (block.phaseOffset);

    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        const auto x = loadLanes (&chunk.warpedPhase[i], count);
        const auto width = loadLanes (&chunk.widthOffset[i], count);
        const auto left = block.shape.at<LaneMaths> (x - phaseOffset);
        storeLanes (left, &chunk.gainL[i], count);

        // At zero width both channels sit at the same phase: the left value is the right one.
        storeLanes (xsimd::all (width == Lanes (0.0)) ? left : block.shape.at<LaneMaths> (x + width - phaseOffset), &chunk.gainR[i], count);
    });

    // Smoothing feeds each result into the next, so it goes one sample at a time on copies.
    // Without the write-back after the loop, the next chunk would start from old gains and jump.
    auto left = gainL, right = gainR;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        chunk.gainL[i] = left.step (chunk.gainL[i]);
        chunk.gainR[i] = right.step (chunk.gainR[i]);
    }

    gainL = left;
    gainR = right;
}

void Engine::pushWetLines (const Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
        pushBoth (wetLines[0], wetLines[1], pairOf (chunk.dryL[i], chunk.dryR[i]));
}

void Engine::runChop (Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        chunk.wetL[i] = chop (chunk.gainL[i], chunk.depth[i], chunk.dryL[i]);
        chunk.wetR[i] = chop (chunk.gainR[i], chunk.depth[i], chunk.dryR[i]);
    }
}

// Pushes before it reads, so a delay of 1 is the current sample. A swing of 2 ms around 12 ms with
// gain 0.75 and depth 1 gives 13 ms, which is 624 samples at 48 kHz. At depth 0 the delay rests at
// the centre and does not vanish.
void Engine::runDelayMode (const DelaySweep& sweep, bool halfDry, Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        const auto dry = pairOf (chunk.dryL[i], chunk.dryR[i]);
        pushBoth (wetLines[0], wetLines[1], dry);

        const auto gains = pairOf (chunk.gainL[i], chunk.gainR[i]);
        const auto delayed = readBoth (wetLines[0], wetLines[1], sweepDelaySamples (sweep, gains, Lanes (chunk.depth[i]), sampleRate));
        // Swirl hears the delayed sample against the equal dry one, which makes the chorus; Drift
        // takes the delayed sample alone, as a pure pitch change.
        const auto wet = halfDry ? roundedToFloat (Lanes (0.5) * delayed + Lanes (0.5) * dry) : delayed;
        chunk.wetL[i] = static_cast<float> (firstLane (wet));
        chunk.wetR[i] = static_cast<float> (secondLane (wet));
    }
}

// Works out both rotors' angles for the whole chunk first, then hands them to the loop that
// splits, delays and mixes. The rotor speeds and phases advance nowhere else, so they hold still
// while another mode runs.
void Engine::runSpin (const Block& block, Chunk& chunk) noexcept
{
    // These arrays change meaning on the way: smoothed speed in hertz, then cycles per sample,
    // then the turn itself from 0 to 1.
    std::array<double, engineChunkSize> hornAt, drumAt;
    hornSpeed.run (block.hornSpeed, hornAt.data(), chunk.size);
    drumSpeed.run (block.drumSpeed, drumAt.data(), chunk.size);

    const Lanes rate (sampleRate);
    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        storeLanes (loadLanes (&hornAt[i], count) / rate, &hornAt[i], count);
        storeLanes (loadLanes (&drumAt[i], count) / rate, &drumAt[i], count);
    });

    auto horn = hornPhase, drum = drumPhase;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        // Steps before storing, so a chunk's first sample is already one step past the turn the
        // previous chunk ended on.
        horn = wrappedTurn (horn + hornAt[i]);
        drum = wrappedTurn (drum + drumAt[i]);
        hornAt[i] = horn;
        drumAt[i] = drum;
    }

    hornPhase = horn;
    drumPhase = drum;

    // The left channel turns at offset 0; the right one is `rotorOffset` cycles ahead, which the
    // angle-addition rule gives from the left angle's sine and cosine. Each sample keeps eight
    // values, laid out as SpinRun describes.
    std::array<double, 8 * engineChunkSize> angles;
    const Lanes offsetSine (block.rotorOffsetSine), offsetCosine (block.rotorOffsetCosine);

    // `band` is 0 for the horn and 1 for the drum. For sample 3 of the drum `first` is slot 8 * 3
    // + 2 = 26: the left and right sines go to 26 and 27, the cosines to 30 and 31. The next
    // sample's values lie eight slots further on.
    const auto turn = [&] (const double* at, std::size_t i, std::size_t count, std::size_t band)
    {
        const auto [sine, cosine] = sineCosineOfTurns (loadLanes (at + i, count));
        const auto rightSine = sine * offsetCosine + cosine * offsetSine;
        const auto rightCosine = cosine * offsetCosine - sine * offsetSine;
        auto* first = &angles[8 * i + 2 * band];
        firstLanes (sine, rightSine).store_unaligned (first);
        firstLanes (cosine, rightCosine).store_unaligned (first + 4);

        if (count == laneCount)
        {
            secondLanes (sine, rightSine).store_unaligned (first + 8);
            secondLanes (cosine, rightCosine).store_unaligned (first + 12);
        }
    };

    if (lanes == InstructionSet::avx2)
    {
        // Whole fours of turns; the padding's angles are never read.
        for (auto i = chunk.size; i % 4 != 0; ++i)
            hornAt[i] = drumAt[i] = 0.0;

        // Rounding up to fours stays inside the arrays because engineChunkSize is itself a
        // multiple of four: 61 samples become 64 turns and 512 angle values.
        avx2::turnRotors (hornAt.data(), drumAt.data(), chunk.size, block.rotorOffsetSine, block.rotorOffsetCosine, angles.data());
    }
    else
    {
        forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
        {
            turn (hornAt.data(), i, count, 0);
            turn (drumAt.data(), i, count, 1);
        });
    }

    // A four-lane run that returns false has changed nothing, so the two-lane loop can start from
    // the same state and reuse the angles. The rotor phases have already moved on and must not be
    // stepped again.
    if (lanes != InstructionSet::avx2 || ! runRotorsOnFourLanes (chunk, angles.data()))
        runRotorsOnTwoLanes (chunk, angles.data());
}

void Engine::runRotorsOnTwoLanes (Chunk& chunk, const double* angles) noexcept
{
    // Working copies, so the filter memories stay in registers through the loop.
    const RotorLinePairs lines { { hornLines[0], drumLines[0] }, { hornLines[1], drumLines[1] } };
    auto tone = hornTone;
    auto split = crossover;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        const auto bands = split.split (pairOf (chunk.dryL[i], chunk.dryR[i]));
        // The horn takes the high band and the drum the low one. Both are pushed before
        // rotorOutput reads the lines, so the current sample is within reach.
        pushBoth (hornLines[0], hornLines[1], bands.high);
        pushBoth (drumLines[0], drumLines[1], bands.low);

        const auto* angle = angles + 8 * i;
        const RotorAngleOf<Lanes> horn { Lanes::load_unaligned (angle), Lanes::load_unaligned (angle + 4) };
        const RotorAngleOf<Lanes> drum { Lanes::load_unaligned (angle + 2), Lanes::load_unaligned (angle + 6) };
        const auto wet = rotorOutput (lines, tone, horn, drum, chunk.depth[i], sampleRate, hornToneCoefficient);
        chunk.wetL[i] = static_cast<float> (firstLane (wet));
        chunk.wetR[i] = static_cast<float> (secondLane (wet));
    }

    hornTone = tone;
    crossover = split;
}

// The lines are lent by pointer, so avx2::runSpin writes samples straight into their storage,
// while the write position, filter memories and horn tone travel as copies that have to be taken
// back here.
bool Engine::runRotorsOnFourLanes (Chunk& chunk, const double* angles) noexcept
{
    // One size and one write position stand for all four lines. That holds because prepare gives
    // horn and drum lines the same length, reset rewinds them together, and both rotor loops push
    // to all four.
    SpinRun run { chunk.dryL, chunk.dryR, chunk.wetL.data(), chunk.wetR.data(), chunk.size, chunk.depth.data(), angles,
                  { hornLines[0].samples(), hornLines[1].samples(), drumLines[0].samples(), drumLines[1].samples() },
                  hornLines[0].getSize(), DelayLine::wrapCopies, hornLines[0].writePosition(),
                  crossover.quad(), { firstLane (hornTone), secondLane (hornTone) }, sampleRate, hornToneCoefficient };
    if (! avx2::runSpin (run))
        return false;

    // All four get the same new position; leaving one behind would put its next reads and pushes
    // out of step with the others.
    for (auto* line : { &hornLines[0], &hornLines[1], &drumLines[0], &drumLines[1] })
        line->setWritePosition (run.writePos);

    crossover.takeMemories (run.crossover);
    hornTone = pairOf (run.hornTone[0], run.hornTone[1]);
    return true;
}

void Engine::runSaturation (Chunk& chunk) noexcept
{
    // One smoother with one target glides one way through a chunk, so its ends tell whether any
    // sample saturates, and whether the amount holds still.
    const auto first = chunk.saturation[0];
    const auto last = chunk.saturation[chunk.size - 1];

    if (first <= 0.0001 && last <= 0.0001)
        return;

    // With a one-way glide, equal ends mean one amount throughout, and it is above the threshold
    // since the test before has failed. A chunk of one sample always lands here.
    if (first == last)
    {
        saturateSteadily (caches.drives.get (first), chunk);
        return;
    }

    // The glide may cross the threshold inside the chunk: going from 0.00005 to 0.0002, the early
    // samples keep their wet value untouched and the later ones are saturated.
    const auto active = [&chunk] (std::size_t i) { return chunk.saturation[i] > 0.0001; };

    std::array<SaturationDrive, engineChunkSize> drive;
    std::array<double, engineChunkSize> uL, uR, antiderivativeL, antiderivativeR;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        // An idle sample's u is never used; zero keeps the lane maths below on finite values.
        uL[i] = 0.0;
        uR[i] = 0.0;

        if (active (i))
        {
            drive[i] = caches.drives.get (chunk.saturation[i]);
            uL[i] = drivenInput (drive[i], chunk.wetL[i]);
            uR[i] = drivenInput (drive[i], chunk.wetR[i]);
        }
    }

    // The antiderivative depends on a sample's own u alone, so it can run in pairs. The loop after
    // it cannot, because saturateDriven carries the channel's state from one sample to the next.
    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        storeLanes (logCoshOf<LaneMaths> (loadLanes (&uL[i], count)), &antiderivativeL[i], count);
        storeLanes (logCoshOf<LaneMaths> (loadLanes (&uR[i], count)), &antiderivativeR[i], count);
    });

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        if (active (i))
        {
            chunk.wetL[i] = saturateDriven (saturators[0], drive[i], uL[i], antiderivativeL[i]);
            chunk.wetR[i] = saturateDriven (saturators[1], drive[i], uR[i], antiderivativeR[i]);
        }
    }
}

// Does the work of the gliding path with one drive for the whole chunk. It reads and leaves the
// same SaturatorState fields, so chunks can switch between the two paths without a break.
void Engine::saturateSteadily (const SaturationDrive& drive, Chunk& chunk) noexcept
{
    // Every sample's curve needs only its own u and the one before, so all but the DC blocker
    // runs two samples at a time. Slot 0 holds the previous chunk's last sample.
    std::array<double, engineChunkSize + 1> uL, uR, antiderivativeL, antiderivativeR;
    std::array<double, engineChunkSize> curveL, curveR;
    uL[0] = saturators[0].prevInput;
    uR[0] = saturators[1].prevInput;
    antiderivativeL[0] = saturators[0].prevAntiderivative;
    antiderivativeR[0] = saturators[1].prevAntiderivative;

    const Lanes pre (drive.pre), bias (drive.bias);

    // Both channels in one go, so the two long chains of maths overlap.
    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        const auto drivenL = loadLanes (&chunk.wetL[i], count) * pre + bias;
        const auto drivenR = loadLanes (&chunk.wetR[i], count) * pre + bias;
        const auto fL = logCoshOf<LaneMaths> (drivenL);
        const auto fR = logCoshOf<LaneMaths> (drivenR);
        // Must come before the loads of the previous values below. For the pair at i = 2 the
        // current u go to slots 3 and 4 and the previous ones are read from 2 and 3, so slot 3 has
        // to be written first.
        storeLanes (drivenL, &uL[i + 1], count);
        storeLanes (drivenR, &uR[i + 1], count);
        storeLanes (fL, &antiderivativeL[i + 1], count);
        storeLanes (fR, &antiderivativeR[i + 1], count);
        storeLanes (antialiasedTanh<LaneMaths> (drivenL, loadLanes (&uL[i], count), fL, loadLanes (&antiderivativeL[i], count)), &curveL[i], count);
        storeLanes (antialiasedTanh<LaneMaths> (drivenR, loadLanes (&uR[i], count), fR, loadLanes (&antiderivativeR[i], count)), &curveR[i], count);
    });

    const auto n = chunk.size;
    // Slot n is the chunk's last sample, since sample i lives in slot i + 1; it becomes slot 0 of
    // the next chunk.
    saturators[0].prevInput = uL[n];
    saturators[1].prevInput = uR[n];
    saturators[0].prevAntiderivative = antiderivativeL[n];
    saturators[1].prevAntiderivative = antiderivativeR[n];

    const Lanes biasOffset (drive.biasOffset), makeup (drive.makeup);
    // The DC blocker needs its own previous output, so samples cannot be paired here; the two
    // lanes carry left and right instead.
    auto dcIn = pairOf (saturators[0].dcPrevInput, saturators[1].dcPrevInput);
    auto dcOut = pairOf (saturators[0].dcPrevOutput, saturators[1].dcPrevOutput);

    for (std::size_t i = 0; i < n; ++i)
    {
        const auto out = restoredAndDcBlocked (pairOf (curveL[i], curveR[i]), biasOffset, makeup, dcIn, dcOut);
        chunk.wetL[i] = static_cast<float> (firstLane (out));
        chunk.wetR[i] = static_cast<float> (secondLane (out));
    }

    saturators[0].dcPrevInput = firstLane (dcIn);
    saturators[1].dcPrevInput = secondLane (dcIn);
    saturators[0].dcPrevOutput = firstLane (dcOut);
    saturators[1].dcPrevOutput = secondLane (dcOut);
}

void Engine::runPan (const Block& block, Chunk& chunk) noexcept
{
    if (block.panMode == panOff)
        return;

    forEachLanePair (chunk.size, [&] (std::size_t i, std::size_t count)
    {
        const auto on = loadLanes (&chunk.panDepth[i], count) > Lanes (0.0001);

        // Leaves only this pair's call; the loop goes on with the next pair.
        if (xsimd::none (on))
            return;

        const PanLawOf<LaneMaths> law (loadLanes (&chunk.pan[i], count));
        // Both channels are loaded before either is stored, because each output is worked out from
        // the unpanned left and right together.
        const auto l = loadLanes (&chunk.wetL[i], count);
        const auto r = loadLanes (&chunk.wetR[i], count);
        // Chosen lane by lane: when the depth crosses the threshold between two samples of a pair,
        // one is panned and the other keeps its wet value.
        storeLanes (xsimd::select (on, law.leftOf (l, r), l), &chunk.wetL[i], count);
        storeLanes (xsimd::select (on, law.rightOf (l, r), r), &chunk.wetR[i], count);
    });
}
} // namespace pellux

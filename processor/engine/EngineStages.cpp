#include "processor/engine/Engine.h"

#include "processor/engine/EngineChunk.h"
#include "processor/FastFloor.h"
#include "processor/engine/LfoWarp.h"
#include "processor/engine/Rotor.h"

#include <cmath>
#include <cstddef>

namespace pellux
{
namespace
{
    constexpr double twoPi = 6.283185307179586;

    float chop (double gain, double depth, float x) noexcept
    {
        return static_cast<float> ((1.0 - (1.0 - gain) * depth) * x);
    }

    // The mode fade applies to the wet signal only; an output too small to matter is flushed
    // so the host never sees a denormal.
    float mixToOutput (float wet, float dry, double fade, double mix, double gain) noexcept
    {
        if (mix < 0.000001)
            return static_cast<float> (dry * gain);

        const double faded = static_cast<float> (wet * fade);
        const auto out = static_cast<float> ((faded * mix + (1.0 - mix) * dry) * gain);
        return std::abs (out) < 1e-25f ? 0.0f : out;
    }

    double fractionalPart (double x) noexcept
    {
        return x - fastFloor (x);
    }
} // namespace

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
        default:        pushWetLines (chunk); runChop (chunk); break;
    }

    runSaturation (block, chunk);
    runPan (block, chunk);

    // The dry samples have been read by every stage by now, so the output can replace them.
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        left[i] = mixToOutput (chunk.wetL[i], chunk.dryL[i], chunk.fade[i], chunk.mix[i], chunk.outputGain[i]);
        right[i] = mixToOutput (chunk.wetR[i], chunk.dryR[i], chunk.fade[i], chunk.mix[i], chunk.outputGain[i]);
    }
}

void Engine::stepControls (const Block& block, Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        chunk.panDepth[i] = panDepthSmoothed.step (block.panDepth);
        chunk.depth[i] = depthSmoothed.step (block.depth);
        chunk.widthOffset[i] = widthOffset.step (block.widthOffset);
        chunk.saturation[i] = satSmoothed.step (block.saturation);
        chunk.mix[i] = mixSmoothed.step (block.mix);
        chunk.outputGain[i] = outputGain.step (block.outputGain);
        chunk.fade[i] = modeFade.step (1.0);
        chunk.phase[i] = phase;
        phase += block.increment;
    }
}

void Engine::runLfo (const Block& block, Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        const auto lfo = warpLfoPhase (chunk.phase[i], block.swingSplit, block.stepThreshold);
        chunk.warpedPhase[i] = lfo.warpedPhase;
        chunk.stepIndex[i] = lfo.stepIndex;
        chunk.autoPan[i] = block.panMode == panAuto ? autoPanPosition (lfo.warpedPhase) : 0.0;
    }

    const auto toTarget = followsPanTarget (block.panMode);

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        if (chunk.stepIndex[i] != lastStepIndex)
        {
            lastStepIndex = chunk.stepIndex[i];
            runStepAction (block.panMode);
        }

        chunk.pan[i] = panValue.step (toTarget ? panTarget : chunk.autoPan[i]) * chunk.panDepth[i];
    }

    lastPhase = chunk.warpedPhase[chunk.size - 1];
    lastPan = chunk.pan[chunk.size - 1];
}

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

void Engine::shapeGains (const Block& block, Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        const auto x = chunk.warpedPhase[i];
        const auto width = chunk.widthOffset[i];
        chunk.gainL[i] = block.shape (x - block.phaseOffset);

        // At zero width both channels sit at the same phase: the left value is the right one.
        chunk.gainR[i] = width == 0.0 ? chunk.gainL[i] : block.shape (x + width - block.phaseOffset);
    }

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        chunk.gainL[i] = gainL.step (chunk.gainL[i]);
        chunk.gainR[i] = gainR.step (chunk.gainR[i]);
    }
}

void Engine::pushWetLines (const Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        wetLines[0].push (chunk.dryL[i]);
        wetLines[1].push (chunk.dryR[i]);
    }
}

void Engine::runChop (Chunk& chunk) noexcept
{
    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        chunk.wetL[i] = chop (chunk.gainL[i], chunk.depth[i], chunk.dryL[i]);
        chunk.wetR[i] = chop (chunk.gainR[i], chunk.depth[i], chunk.dryR[i]);
    }
}

void Engine::runDelayMode (const DelaySweep& sweep, bool halfDry, Chunk& chunk) noexcept
{
    const auto wetFrom = [halfDry] (float delayed, float dry)
    {
        return halfDry ? static_cast<float> (0.5 * delayed + 0.5 * dry) : delayed;
    };

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        wetLines[0].push (chunk.dryL[i]);
        wetLines[1].push (chunk.dryR[i]);

        const auto depth = chunk.depth[i];
        chunk.wetL[i] = wetFrom (wetLines[0].read (sweepDelaySamples (sweep, chunk.gainL[i], depth, sampleRate)), chunk.dryL[i]);
        chunk.wetR[i] = wetFrom (wetLines[1].read (sweepDelaySamples (sweep, chunk.gainR[i], depth, sampleRate)), chunk.dryR[i]);
    }
}

void Engine::runSpin (const Block& block, Chunk& chunk) noexcept
{
    std::array<double, engineChunkSize> hornAt, drumAt;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        hornPhase = fractionalPart (hornPhase + hornSpeed.step (block.hornSpeed) / sampleRate);
        drumPhase = fractionalPart (drumPhase + drumSpeed.step (block.drumSpeed) / sampleRate);
        hornAt[i] = hornPhase;
        drumAt[i] = drumPhase;
    }

    // The left channel turns at offset 0, the right one `rotorOffset` cycles ahead.
    std::array<RotorAngle, engineChunkSize> hornL, drumL, hornR, drumR;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        hornL[i] = RotorAngle (twoPi * (0.0 + hornAt[i]));
        drumL[i] = RotorAngle (twoPi * (0.0 + drumAt[i]));
        hornR[i] = RotorAngle (twoPi * (block.rotorOffset + hornAt[i]));
        drumR[i] = RotorAngle (twoPi * (block.rotorOffset + drumAt[i]));
    }

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        const auto bandsL = crossovers[0].split (chunk.dryL[i]);
        const auto bandsR = crossovers[1].split (chunk.dryR[i]);
        hornLines[0].push (bandsL.high);
        hornLines[1].push (bandsR.high);
        drumLines[0].push (bandsL.low);
        drumLines[1].push (bandsR.low);

        const auto depth = chunk.depth[i];
        chunk.wetL[i] = rotorChannel (hornLines[0], drumLines[0], hornTone[0], hornL[i], drumL[i], depth, sampleRate, block.toneCoefficient);
        chunk.wetR[i] = rotorChannel (hornLines[1], drumLines[1], hornTone[1], hornR[i], drumR[i], depth, sampleRate, block.toneCoefficient);
    }
}

void Engine::runSaturation (Block& block, Chunk& chunk) noexcept
{
    const auto active = [&chunk] (std::size_t i) { return chunk.saturation[i] > 0.0001; };

    std::array<SaturationDrive, engineChunkSize> drive;
    std::array<double, engineChunkSize> uL, uR, antiderivativeL, antiderivativeR;

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        if (active (i))
        {
            drive[i] = block.drives.get (chunk.saturation[i]);
            uL[i] = drivenInput (drive[i], chunk.wetL[i]);
            uR[i] = drivenInput (drive[i], chunk.wetR[i]);
        }
    }

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        if (active (i))
        {
            antiderivativeL[i] = logCosh (uL[i]);
            antiderivativeR[i] = logCosh (uR[i]);
        }
    }

    for (std::size_t i = 0; i < chunk.size; ++i)
    {
        if (active (i))
        {
            chunk.wetL[i] = saturateDriven (saturators[0], drive[i], uL[i], antiderivativeL[i]);
            chunk.wetR[i] = saturateDriven (saturators[1], drive[i], uR[i], antiderivativeR[i]);
        }
    }
}

void Engine::runPan (Block& block, Chunk& chunk) noexcept
{
    if (block.panMode == panOff)
        return;

    for (std::size_t i = 0; i < chunk.size; ++i)
        if (chunk.panDepth[i] > 0.0001)
            block.panLaws.get (chunk.pan[i]).apply (chunk.wetL[i], chunk.wetR[i]);
}
} // namespace pellux

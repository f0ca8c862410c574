#include "processor/engine/Engine.h"

#include "processor/Clamp.h"
#include "processor/engine/EngineChunk.h"
#include "processor/engine/LfoWarp.h"
#include "processor/engine/Rotor.h"
#include "processor/engine/Avx2Loops.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <emmintrin.h>

namespace pellux
{
namespace
{
    // What the host said, with a non-finite tempo or position treated as not reported.
    struct TrustedTransport
    {
        explicit TrustedTransport (const HostTransport& transport) noexcept
            : hasBpm (transport.hasBpm && std::isfinite (transport.bpm)),
              tempo (hasBpm && transport.bpm > 1.0 ? transport.bpm : 120.0),
              ppq (std::isfinite (transport.ppq) ? transport.ppq : 0.0)
        {
        }

        bool hasBpm;
        double tempo;
        double ppq;
    };

    // An upstream plug-in can send a NaN or an infinity. Taken as silence at the entry, it never
    // reaches a filter, saturator or delay memory, so the output is finite from that sample on.
    void silenceNonFinite (float* samples, int n) noexcept
    {
        int i = 0;

        for (; i + 4 <= n; i += 4)
        {
            const auto x = _mm_loadu_ps (samples + i);
            const auto finite = _mm_cmpeq_ps (_mm_sub_ps (x, x), _mm_setzero_ps());
            _mm_storeu_ps (samples + i, _mm_and_ps (x, finite));
        }

        for (; i < n; ++i)
            if (! std::isfinite (samples[i]))
                samples[i] = 0.0f;
    }

    // Beyond this many cycles a double no longer counts single samples anyway; holding a host
    // position below it keeps the step index within 64 bits and the phase finite.
    constexpr double furthestAnchor = 4611686018427387904.0; // 2^62

    // 768 kHz is the highest rate any host offers; a rate outside (0, 768 kHz] is a host fault.
    bool isUsableSampleRate (double rate) noexcept
    {
        return rate > 0.0 && rate <= 768000.0;
    }
} // namespace

InstructionSet widestInstructionSet() noexcept
{
    return avx2::isAvailable() ? InstructionSet::avx2 : InstructionSet::sse2;
}

Engine::Engine (InstructionSet wanted)
    : lanes (wanted == InstructionSet::avx2 && avx2::isAvailable() ? InstructionSet::avx2 : InstructionSet::sse2)
{
}

void Engine::prepare (double newSampleRate)
{
    // An unusable rate keeps the last preparation (or none, and the processor passes audio through).
    if (! isUsableSampleRate (newSampleRate))
        return;

    sampleRate = newSampleRate;

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        wetLines[channel].prepare (sampleRate, 80.0);
        hornLines[channel].prepare (sampleRate, 12.0);
        drumLines[channel].prepare (sampleRate, 12.0);
    }

    crossover.design (sampleRate);
    hornToneCoefficient = pellux::hornToneCoefficient (sampleRate);
    caches.forget();
    depthSmoothed.setUp (sampleRate, 0.02, 0.6);
    satSmoothed.setUp (sampleRate, 0.02, 0.0);
    widthOffset.setUp (sampleRate, 0.03, 0.0);
    mixSmoothed.setUp (sampleRate, 0.02, 1.0);
    outputGain.setUp (sampleRate, 0.02, 1.0);
    panDepthSmoothed.setUp (sampleRate, 0.02, 0.0);
    panValue.setUp (sampleRate, 0.008, 0.0);
    hornSpeed.setUp (sampleRate, 0.4, 5.0);
    drumSpeed.setUp (sampleRate, 0.9, 4.0);
    modeFade.setUp (sampleRate, 0.015, 1.0);
    rateSmoothed.setUp (sampleRate, 0.6, 5.0);

    // The first block after a prepare takes its rate without a glide.
    rateInitialised = false;
    reset();
}

void Engine::reset()
{
    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        wetLines[channel].clear();
        hornLines[channel].clear();
        drumLines[channel].clear();
        saturators[channel] = clearedSaturator();
    }

    crossover.clear();
    hornTone = Lanes (0.0);

    gainL.value = 1.0;
    gainR.value = 1.0;
    phase = 0.0;
    hornPhase = 0.0;
    drumPhase = 0.0;
    lastStepIndex = 0;
    lastPhase = 0.0;
    panValue.value = 0.0;
    modeFade.value = 1.0;
}

Engine::Block Engine::startBlock (int n, const BlockParams& params, const HostTransport& transport)
{
    const TrustedTransport host (transport);
    const auto stepChoice = static_cast<std::size_t> (std::clamp (params.syncStep, 0, 12));
    const auto synced = stepChoice > 0 && host.hasBpm;
    const auto beats = synced ? syncStepBeats[stepChoice] : 1.0;
    const auto targetRate = synced ? host.tempo / 60.0 / beats : clampToRange (params.rateHz, 0.01, 30.0);

    if (! rateInitialised)
    {
        rateSmoothed.value = targetRate;
        rateInitialised = true;
    }

    if (synced)
    {
        rateSmoothed.value = targetRate;

        // Playing, the LFO re-anchors to the host position every block; stopped, it runs on.
        if (transport.isPlaying)
            phase = clampToRange (host.ppq / beats, -furthestAnchor, furthestAnchor);
    }
    else
    {
        // The glide of n single-sample steps, taken once for the whole block.
        rateSmoothed.value = caches.glides.get (n, rateSmoothed.coeff).factor * (rateSmoothed.value - targetRate) + targetRate;
    }

    const auto rate = rateSmoothed.value;

    gainL.coeff = caches.gainDecays.get (clampToUnit (params.smooth), sampleRate).coeff;
    gainR.coeff = gainL.coeff;

    if (params.mode != lastMode)
    {
        modeFade.value = 0.0;
        lastMode = params.mode;
    }

    const auto& wave = caches.waves.get (params.wave);
    const auto& rotorTurn = caches.rotorTurns.get (rotorRightOffset (params.width));

    return { rate / sampleRate,
             wave.gain,
             wave.shape.phaseOffset,
             wave.shape.phaseOffset + wave.shape.skew,
             swingSplit (params.swing),
             params.mode,
             params.panMode,
             clampToUnit (params.depth),
             clampToUnit (params.saturation),
             clampToUnit (params.width) * 0.5,
             clampToUnit (params.mix),
             caches.outputGains.get (params.outputDb).gain,
             clampToUnit (params.panDepth),
             driftSweep (rate),
             swirlSweep (rate),
             rate,
             0.79 * rate,
             rotorTurn.sine,
             rotorTurn.cosine };
}

void Engine::process (float* left, float* right, int n, const BlockParams& params, const HostTransport& transport)
{
    if (params.bypass || n < 1)
        return;

    silenceNonFinite (left, n);
    silenceNonFinite (right, n);
    auto block = startBlock (n, params, transport);

    for (int start = 0; start < n; start += engineChunkSize)
        runChunk (block, left + start, right + start, std::min (engineChunkSize, n - start));

    // Folding by whole pairs of cycles keeps the swing half and the step parity.
    if (phase > 1.0e9)
        phase = std::fmod (phase, 2.0);
}
} // namespace pellux

#pragma once

#include "processor/Clamp.h"
#include "processor/WaveShape.h"
#include "processor/engine/Saturator.h"
#include "processor/engine/ValueCache.h"

#include <cmath>

namespace pellux
{
// What the parameters fix for a block and cost transcendental maths to work out, kept from block
// to block while they stay the same.
struct WaveChoice
{
    WaveChoice() = default;
    explicit WaveChoice (double wave) noexcept
        : shape (makeWaveShape (wave)), gain (shape.skew, shape.curve)
    {
    }

    WaveShape shape;
    GainShape gain { 0.5, 0.0 };
};

// The per-sample decay of the gain smoothers for one "smooth" setting: 0.1 ms to 10 ms.
struct GainDecay
{
    GainDecay() = default;
    GainDecay (double smooth, double sampleRate) noexcept
        : coeff (std::exp (-1.0 / (std::pow (100.0, clampToUnit (smooth)) * 0.1 * 0.001 * sampleRate)))
    {
    }

    double coeff = 0.0;
};

struct DecibelGain
{
    DecibelGain() = default;
    explicit DecibelGain (double decibels) noexcept
        : gain (std::pow (10.0, clampToRange (decibels, -60.0, 24.0) / 20.0))
    {
    }

    double gain = 1.0;
};

// The free rate's glide over a block of `samples`: the per-sample coefficient to that power.
struct BlockGlide
{
    BlockGlide() = default;
    BlockGlide (double samples, double coeff) noexcept
        : factor (std::pow (coeff, samples))
    {
    }

    double factor = 1.0;
};

struct RotorTurn
{
    RotorTurn() = default;
    explicit RotorTurn (double offsetCycles) noexcept
        : sine (std::sin (6.283185307179586 * offsetCycles)), cosine (std::cos (6.283185307179586 * offsetCycles))
    {
    }

    double sine = 0.0;
    double cosine = 1.0;
};

struct BlockCaches
{
    ValueCache<WaveChoice> waves;
    ValueCache<GainDecay> gainDecays;
    ValueCache<DecibelGain> outputGains;
    ValueCache<BlockGlide> glides;
    ValueCache<RotorTurn> rotorTurns;
    ValueCache<SaturationDrive> drives;

    void forget() noexcept
    {
        waves.forget();
        gainDecays.forget();
        outputGains.forget();
        glides.forget();
        rotorTurns.forget();
        drives.forget();
    }
};

} // namespace pellux

#pragma once

#include "processor/engine/AutoPan.h"
#include "processor/engine/Engine.h"
#include "processor/engine/Lanes.h"
#include "processor/engine/Avx2Loops.h"
#include "processor/engine/ValueCache.h"
#include "processor/WaveShape.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pellux
{
// The engine works through a block in chunks of at most this many samples (a whole number of lanes).
inline constexpr int engineChunkSize = 64;
static_assert (engineChunkSize % (int) laneCount == 0);
static_assert (engineChunkSize <= (int) SpinRun::longest);

// What the parameters and the transport fix for one whole block, and what the block remembers
// between chunks.
struct Engine::Block
{
    double increment;
    GainShape shape;
    double phaseOffset;
    double stepThreshold;
    double swingSplit;
    int mode;
    int panMode;
    double depth;
    double saturation;
    double widthOffset;
    double mix;
    double outputGain;
    double panDepth;
    DelaySweep drift;
    DelaySweep swirl;
    double hornSpeed;
    double drumSpeed;
    double rotorOffsetSine;
    double rotorOffsetCosine;
};

// The per-sample values of a run of up to engineChunkSize samples, one array per quantity.
struct Engine::Chunk
{
    Chunk (const float* left, const float* right, int length) noexcept
        : dryL (left), dryR (right), size (static_cast<std::size_t> (length))
    {
    }

    const float* dryL;
    const float* dryR;
    std::size_t size;

    std::array<double, engineChunkSize> depth, widthOffset, saturation, mix, outputGain, fade, panDepth;
    std::array<double, engineChunkSize> phase, warpedPhase, step, autoPan, pan, gainL, gainR;
    std::array<float, engineChunkSize> wetL, wetR;
};
} // namespace pellux

#pragma once

#include "processor/BlockParams.h"
#include "processor/engine/BlockCaches.h"
#include "processor/engine/Crossover.h"
#include "processor/engine/DelayLine.h"
#include "processor/engine/DelaySweep.h"
#include "processor/HostTransport.h"
#include "processor/engine/Saturator.h"
#include "processor/engine/Smoother.h"

#include <array>
#include <cstdint>

namespace pellux
{
enum EngineMode
{
    modeDrift = 0,
    modeSpin = 1,
    modeChop = 2,
    modeSwirl = 3
};

// What the engine's widest loops run on: two lanes of SSE2, which every x86-64 processor has, or
// four of AVX2 (the Spin mode's split, delay reads and rotor angles, and the output mix).
enum class InstructionSet
{
    sse2,
    avx2
};

// The widest this processor runs.
InstructionSet widestInstructionSet() noexcept;

// The signal path: one LFO with a morphing gain shape driving Drift, Spin, Chop or Swirl, then
// saturation, auto-pan, dry/wet mix and output gain. Prepared before use; processes the left and
// right samples in place.
class Engine
{
public:
    // An instruction set the processor lacks falls back to SSE2.
    explicit Engine (InstructionSet wanted = widestInstructionSet());

    InstructionSet instructionSet() const noexcept { return lanes; }

    // Sizes the delay lines, designs the filters, sets every smoother to its start and resets.
    // A rate that is not finite, not above 0 or above 768 kHz changes nothing.
    void prepare (double newSampleRate);

    // Clears the signal memory and restarts the LFO at phase 0.
    void reset();

    // Runs one block in place. Bypassed, or with no samples, it touches nothing and nothing advances.
    void process (float* left, float* right, int n, const BlockParams& params, const HostTransport& transport);

    // True once prepare has sized the delay storage.
    bool isPrepared() const noexcept { return wetLines[0].getSize() > 0; }

    // The LFO's unwrapped phase in cycles, its rate in hertz and its step, as the next block starts from.
    double currentPhase() const noexcept { return phase; }
    double currentRate() const noexcept { return rateSmoothed.value; }
    std::int64_t currentStepIndex() const noexcept { return lastStepIndex; }

private:
    struct Block;
    struct Chunk;

    Block startBlock (int n, const BlockParams& params, const HostTransport& transport);

    // Each stage runs over a whole chunk of samples before the next, keeping every sample's own
    // order of steps, so the maths of neighbouring samples can overlap.
    void runChunk (Block& block, float* left, float* right, int length) noexcept;
    void stepControls (const Block& block, Chunk& chunk) noexcept;
    void runLfo (const Block& block, Chunk& chunk) noexcept;
    void runStepAction (int panMode) noexcept;
    void shapeGains (const Block& block, Chunk& chunk) noexcept;
    void pushWetLines (const Chunk& chunk) noexcept;
    void runChop (Chunk& chunk) noexcept;
    void runDelayMode (const DelaySweep& sweep, bool halfDry, Chunk& chunk) noexcept;
    void runSpin (const Block& block, Chunk& chunk) noexcept;
    void runRotorsOnTwoLanes (Chunk& chunk, const double* angles) noexcept;
    bool runRotorsOnFourLanes (Chunk& chunk, const double* angles) noexcept;
    void runSaturation (Chunk& chunk) noexcept;
    void saturateSteadily (const SaturationDrive& drive, Chunk& chunk) noexcept;
    void runPan (const Block& block, Chunk& chunk) noexcept;

    InstructionSet lanes;
    double sampleRate = 48000.0;
    std::array<DelayLine, 2> wetLines;
    std::array<DelayLine, 2> hornLines;
    std::array<DelayLine, 2> drumLines;
    std::array<SaturatorState, 2> saturators;

    // The Spin mode's band split and horn tone memory, left and right side by side.
    CrossoverOf<Lanes> crossover;
    // Broadcast, not braced: braces would read the value as a list of every lane.
    Lanes hornTone = Lanes (0.0);
    double hornToneCoefficient = 0.0;
    BlockCaches caches;
    Smoother gainL, gainR;
    Smoother depthSmoothed;
    Smoother satSmoothed;
    Smoother widthOffset;
    Smoother mixSmoothed;
    Smoother outputGain;
    Smoother panDepthSmoothed;
    Smoother panValue;
    Smoother hornSpeed, drumSpeed;
    Smoother modeFade;
    Smoother rateSmoothed;
    bool rateInitialised = false;
    double phase = 0.0;
    double hornPhase = 0.0, drumPhase = 0.0;
    std::int64_t lastStepIndex = 0;
    double panTarget = 0.0;
    int lastMode = modeChop;
    std::uint32_t rngState = 2654435769u;

public:
    // Results of the latest sample, read by the processor after each block.
    double lastPhase = 0.0;
    double lastPan = 0.0;
};
} // namespace pellux

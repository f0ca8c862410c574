/*
 * Stores the sample rate and the prepared flag; prepare ends in reset, which zeroes the last
 * phase.
 */
#include "Engine.h"

namespace pellux
{
Engine::Engine() = default;

void Engine::prepare (double newSampleRate)
{
    // Zero, negative and NaN rates fall back to 48000.
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    prepared = true;
    reset();
}

void Engine::reset()
{
    lastPhase = 0.0;
}

void Engine::process (float*, float*, int n, const BlockParams& params, const HostTransport&)
{
    if (params.bypass || n < 1)
        return;
}
} // namespace pellux

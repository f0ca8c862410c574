#pragma once

#include "BlockParams.h"
#include "HostTransport.h"

namespace pellux
{
// The signal path. Prepared before use; processes the left and right samples in place.
class Engine
{
public:
    Engine();

    void prepare (double newSampleRate);
    void reset();
    void process (float* left, float* right, int n, const BlockParams& params, const HostTransport& transport);

    // True once prepare has sized the delay storage.
    bool isPrepared() const noexcept { return prepared; }

    double lastPhase = 0.0;
    double lastPan = 0.0;

private:
    double sampleRate = 48000.0;
    bool prepared = false;
};
} // namespace pellux

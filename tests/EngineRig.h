#pragma once

#include "processor/engine/AutoPan.h"
#include "processor/engine/Engine.h"

#include <algorithm>
#include <random>
#include <vector>

namespace pellux::test
{
struct StereoSignal
{
    std::vector<float> left, right;
};

inline std::vector<float> noise (int n, unsigned seed, float level = 0.5f)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> uniform (-level, level);
    std::vector<float> samples ((size_t) n);
    for (auto& s : samples)
        s = uniform (generator);
    return samples;
}

// A prepared engine driven by plain parameter and transport records, one block at a time.
struct EngineRig
{
    explicit EngineRig (double rate = 48000.0) : sampleRate (rate) { engine.prepare (rate); }

    StereoSignal process (StereoSignal signal)
    {
        engine.process (signal.left.data(), signal.right.data(), (int) signal.left.size(), params, transport);
        return signal;
    }

    StereoSignal process (const std::vector<float>& mono) { return process (StereoSignal { mono, mono }); }

    StereoSignal processConstant (int n, float value) { return process (std::vector<float> ((size_t) n, value)); }

    // Free-running LFO at this rate, whatever the host tempo.
    void setFreeRate (double rateHz)
    {
        params.syncStep = 0;
        params.rateHz = rateHz;
    }

    // Lets every smoother reach its target, feeding a constant input in host-sized blocks.
    void settle (double seconds, float value = 0.0f)
    {
        for (auto remaining = (int) (seconds * sampleRate); remaining > 0; remaining -= 512)
            processConstant (std::min (remaining, 512), value);
    }

    double sampleRate;
    Engine engine;
    BlockParams params;
    HostTransport transport;
};
} // namespace pellux::test

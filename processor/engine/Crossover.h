#pragma once

#include "processor/engine/Biquad.h"

namespace pellux
{
struct CrossoverBands
{
    float low = 0.0f;
    float high = 0.0f;
};

// Fourth-order two-band split at 800 Hz: each band is two identical Butterworth sections, so the
// bands sum to an all-pass.
class Crossover
{
public:
    // Designs every section for this sample rate and clears their memories.
    void design (double sampleRate) noexcept;

    void clear() noexcept;

    CrossoverBands split (float x) noexcept
    {
        CrossoverBands bands;
        bands.low = static_cast<float> (lowB.step (static_cast<float> (lowA.step (x))));
        bands.high = static_cast<float> (highB.step (static_cast<float> (highA.step (x))));
        return bands;
    }

private:
    Biquad lowA, lowB, highA, highB;
};
} // namespace pellux

#pragma once

#include "processor/engine/Biquad.h"
#include "processor/engine/Lanes.h"
#include "processor/engine/Avx2Loops.h"

namespace pellux
{
template <typename T>
struct CrossoverBandsOf
{
    T low;
    T high;
};

// Fourth-order two-band split at 800 Hz: each band is two identical Butterworth sections, so the
// bands sum to an all-pass. T = double splits one channel, T = Lanes both at once.
template <typename T>
class CrossoverOf
{
public:
    // Designs every section for this sample rate and clears their memories.
    void design (double sampleRate) noexcept;

    void clear() noexcept
    {
        lowA.clear();
        lowB.clear();
        highA.clear();
        highB.clear();
    }

    // Each section's output is rounded to a 32-bit sample.
    CrossoverBandsOf<T> split (T x) noexcept
    {
        return { roundedToFloat (lowB.step (roundedToFloat (lowA.step (x)))),
                 roundedToFloat (highB.step (roundedToFloat (highA.step (x)))) };
    }

    // For T = Lanes: the split as four lanes for a wider loop, and that loop's memories taken back.
    CrossoverQuad quad() const noexcept;
    void takeMemories (const CrossoverQuad& quad) noexcept;

private:
    BiquadOf<T> lowA, lowB, highA, highB;
};

template <>
CrossoverQuad CrossoverOf<Lanes>::quad() const noexcept;
template <>
void CrossoverOf<Lanes>::takeMemories (const CrossoverQuad& quad) noexcept;

// The low-pass and high-pass sections of the split for one sample rate.
struct CrossoverDesign
{
    explicit CrossoverDesign (double sampleRate) noexcept;

    Biquad lowPass, highPass;
};

template <typename T>
void CrossoverOf<T>::design (double sampleRate) noexcept
{
    const CrossoverDesign sections (sampleRate);
    const auto take = [] (BiquadOf<T>& section, const Biquad& from)
    {
        section.b0 = T (from.b0);
        section.b1 = T (from.b1);
        section.b2 = T (from.b2);
        section.a1 = T (from.a1);
        section.a2 = T (from.a2);
    };

    take (lowA, sections.lowPass);
    take (lowB, sections.lowPass);
    take (highA, sections.highPass);
    take (highB, sections.highPass);
    clear();
}

// One channel with 32-bit samples in and out.
class Crossover
{
public:
    void design (double sampleRate) noexcept { bands.design (sampleRate); }
    void clear() noexcept { bands.clear(); }

    CrossoverBandsOf<float> split (float x) noexcept
    {
        const auto split = bands.split (x);
        return { static_cast<float> (split.low), static_cast<float> (split.high) };
    }

private:
    CrossoverOf<double> bands;
};
} // namespace pellux

#pragma once

#include "processor/Clamp.h"
#include "processor/ScalarMaths.h"

#include <cstdint>

namespace pellux
{
// Share of each pair of cycles taken by the first one: 0.5 without swing, 2/3 at full swing.
inline double swingSplit (double swing) noexcept
{
    return clampToUnit (swing) / 6.0 + 0.5;
}

// Where the LFO is within its cycle after the swing warp, and which step it is on (a whole
// number, still as a floating-point value).
template <typename T>
struct WarpedLfo
{
    T warpedPhase;
    T step;
};

// The phase counts cycles unwrapped. Swing stretches the first cycle of every pair and squeezes
// the second; a new step starts where the gain shape reaches its trough (`stepThreshold`).
template <typename Maths, typename T>
[[gnu::always_inline]] inline WarpedLfo<T> warpLfo (T phase, double split, double stepThreshold) noexcept
{
    const auto pairsBack = T (2.0) * -Maths::floor (phase * T (0.5)); // 2 ceil (-phase / 2)
    const auto h = Maths::select (phase < T (0.0), phase + pairsBack, phase);
    const auto p = (h - T (2.0) * Maths::floor (h * T (0.5))) * T (0.5);
    const auto warped = Maths::select (p < T (split), p * T (0.5) / T (split),
                                       (p - T (split)) * T (0.5) / T (1.0 - split) + T (0.5));
    const auto a = T (2.0) * warped;
    return { a - Maths::floor (a), Maths::floor (T (2.0) * Maths::floor (phase * T (0.5)) + a - T (stepThreshold)) };
}

// A step as the 64-bit index the engine keeps. A host position far beyond any song (about 1e19
// quarter notes) would not fit, so the index is held to the range it can take.
inline std::int64_t stepIndexOf (double step) noexcept
{
    return static_cast<std::int64_t> (clampToRange (step, -9223372036854774784.0, 9223372036854774784.0));
}

struct LfoPosition
{
    double warpedPhase = 0.0;
    std::int64_t stepIndex = 0;
};

inline LfoPosition warpLfoPhase (double phase, double split, double stepThreshold) noexcept
{
    const auto lfo = warpLfo<ScalarMaths> (phase, split, stepThreshold);
    return { lfo.warpedPhase, stepIndexOf (lfo.step) };
}
} // namespace pellux

#pragma once

#include "processor/ScalarMaths.h"
#include "processor/engine/Lanes.h"

#include <cmath>

namespace pellux
{
// Memory of one channel's saturation: the previous driven input and its antiderivative for the
// anti-aliased tanh, and the DC blocker's previous input and output.
struct SaturatorState
{
    double prevInput = 0.0;
    double prevAntiderivative = 0.0;
    double dcPrevInput = 0.0;
    double dcPrevOutput = 0.0;
};

// ln(cosh v), the antiderivative of tanh, written so that it cannot overflow; for one value or,
// with the engine's lanes, two.
template <typename Maths, typename T>
[[gnu::always_inline]] inline T logCoshOf (T v) noexcept
{
    const auto magnitude = Maths::abs (v);
    return magnitude + Maths::log1p (Maths::exp (T (-2.0) * magnitude)) - T (0.6931471805599453);
}

inline double logCosh (double v) noexcept
{
    return logCoshOf<ScalarMaths> (v);
}

// The state a channel starts from: silence, with the antiderivative at F(0).
SaturatorState clearedSaturator() noexcept;

// What one saturation amount (0..1) sets: the drive into the curve, the level restored after it,
// and the bias that makes the clipping asymmetric, with that bias's own output offset.
struct SaturationDrive
{
    SaturationDrive() = default;
    explicit SaturationDrive (double amount) noexcept;

    double pre = 0.0;
    double makeup = 0.0;
    double bias = 0.0;
    double biasOffset = 0.0;
};

// The point u on the curve that a wet sample drives to. The engine works out u and its
// antiderivative for many samples at once, where the maths library calls can overlap.
inline double drivenInput (const SaturationDrive& drive, float wet) noexcept
{
    return wet * drive.pre + drive.bias;
}

// The anti-aliased tanh over the step from the previous driven input to this one: the difference
// quotient of the antiderivative, or the tanh of the midpoint where the step is too small to
// divide by. For one sample or, with the engine's lanes, two.
template <typename Maths, typename T>
T antialiasedTanh (T u, T previousU, T antiderivative, T previousAntiderivative) noexcept
{
    const auto step = u - previousU;
    return Maths::chooseLazily (Maths::abs (step) < T (0.000001),
                                [&] { return Maths::tanh ((previousU + u) * T (0.5)); },
                                [&] { return (antiderivative - previousAntiderivative) / step; });
}

// The saturated level restored (rounded to a 32-bit sample), then the DC blocker's step.
template <typename T>
T restoredAndDcBlocked (T curve, T biasOffset, T makeup, T& dcPrevInput, T& dcPrevOutput) noexcept
{
    const auto q = roundedToFloat ((curve - biasOffset) * makeup);
    const auto out = q - dcPrevInput + T (0.9975) * dcPrevOutput;
    dcPrevInput = q;
    dcPrevOutput = out;
    return out;
}

// The rest of one sample's saturation, given u and logCosh (u).
inline float saturateDriven (SaturatorState& state, const SaturationDrive& drive, double u, double antiderivative) noexcept
{
    const auto y = antialiasedTanh<ScalarMaths> (u, state.prevInput, antiderivative, state.prevAntiderivative);
    state.prevInput = u;
    state.prevAntiderivative = antiderivative;
    return static_cast<float> (restoredAndDcBlocked (y, drive.biasOffset, drive.makeup, state.dcPrevInput, state.dcPrevOutput));
}
} // namespace pellux

#pragma once

#include "processor/ScalarMaths.h"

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
T logCoshOf (T v) noexcept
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

// The rest of one sample's saturation, given u and logCosh (u): the tanh anti-aliased over the
// step from the previous sample, the level restore and the DC blocker.
inline float saturateDriven (SaturatorState& state, const SaturationDrive& drive, double u, double antiderivative) noexcept
{
    const auto y = std::abs (u - state.prevInput) < 0.000001
                       ? std::tanh ((state.prevInput + u) * 0.5)
                       : (antiderivative - state.prevAntiderivative) / (u - state.prevInput);
    state.prevInput = u;
    state.prevAntiderivative = antiderivative;

    const double q = static_cast<float> ((y - drive.biasOffset) * drive.makeup);
    const auto out = q - state.dcPrevInput + 0.9975 * state.dcPrevOutput;
    state.dcPrevInput = q;
    state.dcPrevOutput = out;
    return static_cast<float> (out);
}
} // namespace pellux

#pragma once

namespace pellux
{
// One second-order section in transposed direct form II, over one channel (T = double) or both
// channels side by side (T = Lanes). Undesigned, it passes its input through.
template <typename T>
struct BiquadOf
{
    T step (T v) noexcept
    {
        const auto y = b0 * v + z1;
        z1 = b1 * v - a1 * y + z2;
        z2 = b2 * v - a2 * y;
        return y;
    }

    void clear() noexcept
    {
        z1 = T (0.0);
        z2 = T (0.0);
    }

    // The same coefficients in every lane.
    T b0 = T (1.0), b1 = T (0.0), b2 = T (0.0), a1 = T (0.0), a2 = T (0.0);
    T z1 = T (0.0), z2 = T (0.0);
};

using Biquad = BiquadOf<double>;
} // namespace pellux

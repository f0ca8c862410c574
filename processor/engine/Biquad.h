#pragma once

namespace pellux
{
// One second-order section in transposed direct form II. Undesigned, it passes its input through.
struct Biquad
{
    double step (double v) noexcept
    {
        const auto y = b0 * v + z1;
        z1 = b1 * v - a1 * y + z2;
        z2 = b2 * v - a2 * y;
        return y;
    }

    void clear() noexcept
    {
        z1 = 0.0;
        z2 = 0.0;
    }

    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;
};
} // namespace pellux

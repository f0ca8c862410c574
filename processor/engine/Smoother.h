#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pellux
{
// One-pole glide toward a target: each step keeps the share `coeff` of the remaining distance.
struct Smoother
{
    void setUp (double sampleRate, double tauSeconds, double start) noexcept
    {
        value = start;
        coeff = sampleRate > 0.0 ? std::exp (-1.0 / (sampleRate * tauSeconds)) : 0.0;
    }

    double step (double target) noexcept
    {
        value = (value - target) * coeff + target;
        return value;
    }

    // Steps `count` times toward one target, writing every value. A step that leaves the value
    // where it is would leave it there for ever, so the rest is a fill: the same values, cheaply.
    void run (double target, double* values, std::size_t count) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto next = (value - target) * coeff + target;

            if (next == value)
            {
                std::fill (values + i, values + count, value);
                return;
            }

            value = next;
            values[i] = next;
        }
    }

    double value = 0.0;
    double coeff = 0.0;
};
} // namespace pellux

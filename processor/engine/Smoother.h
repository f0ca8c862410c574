#pragma once

#include <cmath>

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

    double value = 0.0;
    double coeff = 0.0;
};
} // namespace pellux

#pragma once

#include "processor/Clamp.h"

#include <cmath>
#include <cstdint>

namespace pellux
{
enum PanMode
{
    panOff = 0,
    panAuto = 1,
    panPingPong = 2,
    panRandom = 3
};

// One xorshift32 step; the Random targets follow this sequence for the processor's whole life.
inline std::uint32_t nextRandomState (std::uint32_t state) noexcept
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A generator state as a pan position from -1 up to below 1.
inline double randomPanTarget (std::uint32_t state) noexcept
{
    return static_cast<double> (state) * (1.0 / 2147483648.0) - 1.0;
}

// Odd steps go right, even ones left (-1 counts as odd).
inline double pingPongTarget (std::int64_t stepIndex) noexcept
{
    return (stepIndex & 1) != 0 ? 1.0 : -1.0;
}

// Auto pan follows the warped LFO phase around the field.
inline double autoPanPosition (double warpedPhase) noexcept
{
    return std::sin (6.283185307179586 * warpedPhase);
}

// Ping-Pong and Random glide to the target that each LFO step sets.
inline bool followsPanTarget (int panMode) noexcept
{
    return panMode == panPingPong || panMode == panRandom;
}

// Constant-power sine/cosine gains for one pan position, scaled so the centre passes at unity,
// and how far the pair is first pulled toward mono.
struct PanLaw
{
    PanLaw() = default;

    explicit PanLaw (double pan) noexcept
        : monoPull (std::abs (pan))
    {
        const auto angle = (clampToRange (pan, -1.0, 1.0) + 1.0) * 0.25 * 3.141592653589793;
        leftGain = std::cos (angle);
        rightGain = std::sin (angle);
    }

    void apply (float& left, float& right) const noexcept
    {
        const double l = left;
        const double r = right;
        const auto mid = (l + r) * 0.5;
        left = static_cast<float> (leftGain * (l + (mid - l) * monoPull) * 1.41421356237);
        right = static_cast<float> (rightGain * (r + (mid - r) * monoPull) * 1.41421356237);
    }

    double monoPull = 0.0;
    double leftGain = 0.0;
    double rightGain = 0.0;
};
} // namespace pellux

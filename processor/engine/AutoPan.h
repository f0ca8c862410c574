#pragma once

#include "processor/ScalarMaths.h"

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
template <typename Maths = ScalarMaths, typename T = typename Maths::Value>
T autoPanPosition (T warpedPhase) noexcept
{
    return Maths::sinOfTurns (warpedPhase);
}

// Ping-Pong and Random glide to the target that each LFO step sets.
inline bool followsPanTarget (int panMode) noexcept
{
    return panMode == panPingPong || panMode == panRandom;
}

// Constant-power sine/cosine gains for one pan position, scaled so the centre passes at unity,
// and how far the pair is first pulled toward mono; for one position or, with the engine's
// lanes, two at once.
template <typename Maths>
struct PanLawOf
{
    using T = typename Maths::Value;

    explicit PanLawOf (T pan) noexcept
        : monoPull (Maths::abs (pan))
    {
        // (pan + 1) pi / 4 radians, in turns.
        const auto turns = (Maths::clamp (pan, -1.0, 1.0) + T (1.0)) * T (0.125);
        leftGain = Maths::cosOfTurns (turns);
        rightGain = Maths::sinOfTurns (turns);
    }

    // The panned pair at 64 bits, before it is rounded to samples.
    T leftOf (T left, T right) const noexcept
    {
        const auto mid = (left + right) * T (0.5);
        return leftGain * (left + (mid - left) * monoPull) * T (1.41421356237);
    }

    T rightOf (T left, T right) const noexcept
    {
        const auto mid = (left + right) * T (0.5);
        return rightGain * (right + (mid - right) * monoPull) * T (1.41421356237);
    }

    T monoPull;
    T leftGain;
    T rightGain;
};

struct PanLaw : PanLawOf<ScalarMaths>
{
    using PanLawOf::PanLawOf;

    void apply (float& left, float& right) const noexcept
    {
        const double l = left;
        const double r = right;
        left = static_cast<float> (leftOf (l, r));
        right = static_cast<float> (rightOf (l, r));
    }
};
} // namespace pellux

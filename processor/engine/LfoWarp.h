#pragma once

#include "processor/Clamp.h"
#include "processor/FastFloor.h"

#include <cmath>
#include <cstdint>

namespace pellux
{
// Where the LFO is within its cycle after the swing warp, and which step it is on.
struct LfoPosition
{
    double warpedPhase = 0.0;
    std::int64_t stepIndex = 0;
};

// Share of each pair of cycles taken by the first one: 0.5 without swing, 2/3 at full swing.
inline double swingSplit (double swing) noexcept
{
    return clampToUnit (swing) / 6.0 + 0.5;
}

// The phase counts cycles unwrapped. Swing stretches the first cycle of every pair and squeezes
// the second; a new step starts where the gain shape reaches its trough (`stepThreshold`).
inline LfoPosition warpLfoPhase (double phase, double split, double stepThreshold) noexcept
{
    const auto h = phase < 0.0 ? phase + 2.0 * std::ceil (-phase / 2.0) : phase;
    const auto p = remainderOfTwo (h) / 2.0;
    const auto warped = p < split ? p * 0.5 / split : (p - split) * 0.5 / (1.0 - split) + 0.5;
    const auto a = 2.0 * warped;

    LfoPosition position;
    position.warpedPhase = a - fastFloor (a);
    position.stepIndex = static_cast<std::int64_t> (fastFloor (2.0 * fastFloor (phase / 2.0) + a - stepThreshold));
    return position;
}
} // namespace pellux

/*
 * Derives a channel's starting memory and the drive settings for a saturation amount; full amount
 * gives a drive of 25 and pre of 7.5.
 */
#include "processor/engine/Saturator.h"

#include "processor/Clamp.h"

namespace pellux
{
SaturatorState clearedSaturator() noexcept
{
    SaturatorState state;
    state.prevAntiderivative = logCosh (0.0);
    return state;
}

SaturationDrive::SaturationDrive (double amount) noexcept
{
    const auto s = clampToUnit (amount);
    const auto drive = 24.0 * (s * s) + 1.0;
    pre = 0.3 * drive;
    makeup = std::pow (drive, 0.22) / pre;
    bias = 0.25 * s;
    biasOffset = std::tanh (bias);
}
} // namespace pellux

#pragma once

#include "processor/Clamp.h"
#include "processor/engine/DelayLine.h"

#include <cmath>

namespace pellux
{
// How far the right channel's horn and drum turn ahead of the left, in cycles: a quarter turn at
// width 0, half a turn from width 0.5 up.
inline double rotorRightOffset (double width) noexcept
{
    return clampToUnit (2.0 * width) * 0.25 + 0.25;
}

// The horn's dulled copy is a one-pole low-pass at 3800 Hz (the constant is 2 pi x 3800).
inline double hornToneCoefficient (double sampleRate) noexcept
{
    return 1.0 - std::exp (-23876.10416728243 / sampleRate);
}

// Sine and cosine of one rotation angle, worked out ahead for a run of samples.
struct RotorAngle
{
    RotorAngle() = default;

    explicit RotorAngle (double radians) noexcept
        : sine (std::sin (radians)), cosine (std::cos (radians))
    {
    }

    double sine = 0.0;
    double cosine = 1.0;
};

// One channel of the rotating speaker: each band read at a delay that swings with its rotation
// (the Doppler shift), the horn dulled and both dipped in level as they turn away.
// `hornTone` is the channel's low-pass memory.
inline float rotorChannel (const DelayLine& hornLine, const DelayLine& drumLine, double& hornTone,
                           const RotorAngle& hornAngle, const RotorAngle& drumAngle, double depth,
                           double sampleRate, double toneCoefficient) noexcept
{
    const double horn = hornLine.read ((hornAngle.sine * 0.9 * depth + 1.4) * 0.001 * sampleRate);
    const double drum = drumLine.read ((drumAngle.sine * 0.4 * depth + 1.4) * 0.001 * sampleRate);
    hornTone += (horn - hornTone) * toneCoefficient;

    const auto hornAway = 0.5 - 0.5 * hornAngle.cosine;
    const auto drumAway = 0.5 - 0.5 * drumAngle.cosine;
    return static_cast<float> ((1.0 - drumAway * 0.32 * depth) * drum
                               + (horn + hornAway * depth * 0.8 * (hornTone - horn)) * (1.0 - hornAway * 0.55 * depth));
}
} // namespace pellux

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

// Sine and cosine of one rotation angle, worked out ahead for a run of samples; for one channel
// (T = double) or both (T = Lanes).
template <typename T>
struct RotorAngleOf
{
    T sine;
    T cosine;
};

struct RotorAngle : RotorAngleOf<double>
{
    explicit RotorAngle (double radians) noexcept
        : RotorAngleOf<double> { std::sin (radians), std::cos (radians) }
    {
    }
};

// The two bands' lines of one channel, or of both channels read side by side.
struct RotorLines
{
    const DelayLine& horn;
    const DelayLine& drum;
};

struct RotorLinePairs
{
    RotorLines left, right;
};

inline double readHorn (const RotorLines& lines, double delay) noexcept { return lines.horn.read (delay); }
inline double readDrum (const RotorLines& lines, double delay) noexcept { return lines.drum.read (delay); }
inline Lanes readHorn (const RotorLinePairs& lines, Lanes delay) noexcept { return readBoth (lines.left.horn, lines.right.horn, delay); }
inline Lanes readDrum (const RotorLinePairs& lines, Lanes delay) noexcept { return readBoth (lines.left.drum, lines.right.drum, delay); }

// One channel (or both) of the rotating speaker: each band read at a delay that swings with its
// rotation (the Doppler shift), the horn dulled and both dipped in level as they turn away.
// `hornTone` is the low-pass memory; the result is rounded to a 32-bit sample.
template <typename T, typename Lines>
T rotorOutput (const Lines& lines, T& hornTone, const RotorAngleOf<T>& hornAngle, const RotorAngleOf<T>& drumAngle,
               double depth, double sampleRate, double toneCoefficient) noexcept
{
    const T d (depth);
    const auto horn = readHorn (lines, (hornAngle.sine * T (0.9) * d + T (1.4)) * T (0.001) * T (sampleRate));
    const auto drum = readDrum (lines, (drumAngle.sine * T (0.4) * d + T (1.4)) * T (0.001) * T (sampleRate));
    hornTone += (horn - hornTone) * T (toneCoefficient);

    const auto hornAway = T (0.5) - T (0.5) * hornAngle.cosine;
    const auto drumAway = T (0.5) - T (0.5) * drumAngle.cosine;
    return roundedToFloat ((T (1.0) - drumAway * T (0.32) * d) * drum
                           + (horn + hornAway * d * T (0.8) * (hornTone - horn)) * (T (1.0) - hornAway * T (0.55) * d));
}

inline float rotorChannel (const DelayLine& hornLine, const DelayLine& drumLine, double& hornTone,
                           const RotorAngle& hornAngle, const RotorAngle& drumAngle, double depth,
                           double sampleRate, double toneCoefficient) noexcept
{
    return static_cast<float> (rotorOutput (RotorLines { hornLine, drumLine }, hornTone, hornAngle, drumAngle, depth, sampleRate, toneCoefficient));
}
} // namespace pellux

#pragma once

namespace pellux
{
// How far a modulated delay swings around its centre, in milliseconds, for one LFO rate.
struct DelaySweep
{
    double swingMs = 0.0;
    double centreMs = 0.0;
};

// Drift: a deep pitch wobble whose swing shrinks as the rate rises, so the pitch excursion stays musical.
DelaySweep driftSweep (double rateHz) noexcept;

// Swirl: a shallow chorus sweep around at least 12 ms.
DelaySweep swirlSweep (double rateHz) noexcept;

// Delay in samples for a smoothed gain shape value (0..1) and depth (0..1): longest where the gain is 1.
inline double sweepDelaySamples (const DelaySweep& sweep, double gain, double depth, double sampleRate) noexcept
{
    return ((2.0 * gain - 1.0) * sweep.swingMs * depth + sweep.centreMs) * 0.001 * sampleRate;
}
} // namespace pellux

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
// For one channel (T = double) or both side by side.
template <typename T>
T sweepDelaySamples (const DelaySweep& sweep, T gain, T depth, double sampleRate) noexcept
{
    return ((T (2.0) * gain - T (1.0)) * T (sweep.swingMs) * depth + T (sweep.centreMs)) * T (0.001) * T (sampleRate);
}
} // namespace pellux

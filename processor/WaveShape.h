#pragma once

#include "processor/ScalarMaths.h"

#include <array>
#include <cmath>

namespace pellux
{
// Quarter-note beats per LFO cycle for each "syncstep" choice; index 0 ("Free") has no length.
inline constexpr std::array<double, 13> syncStepBeats { 0.0,  4.0,   2.0,       1.0,  1.5,   2.0 / 3.0, 0.5,
                                                        0.75, 1.0 / 3.0, 0.25, 0.375, 1.0 / 6.0, 0.125 };

// The morph points Sine, Triangle, Square, Ramp and Pump at wave 0, 0.25, 0.5, 0.75 and 1.
// Skew is the phase of the gain trough; curve bends the slopes (0 cosine, 0.5 straight, 1 steep).
inline constexpr std::array<double, 5> waveShapeSkew { 0.5, 0.5, 0.5, 0.97, 0.05 };
inline constexpr std::array<double, 5> waveShapeCurve { 0.0, 0.5, 1.0, 0.62, 0.8 };

struct WaveShape
{
    double skew = 0.5;
    double curve = 0.0;
    double phaseOffset = 0.0;
};

// Wave 0..1 to the blended shape between its two neighbouring points.
WaveShape makeWaveShape (double wave) noexcept;

// The gain of one skew/curve pair at any phase. What depends only on the pair is worked out
// once, so the engine can evaluate it every sample cheaply.
class GainShape
{
public:
    GainShape (double skew, double shapeCurve) noexcept;

    double operator() (double phase) const noexcept { return at<ScalarMaths> (phase); }

    // The same gain for one or several phases at once, with the maths of `Maths` (ScalarMaths or
    // the engine's lanes).
    template <typename Maths, typename T>
    T at (T phase) const noexcept
    {
        const auto p = phase - Maths::floor (phase);
        const auto v = Maths::select (p < T (trough), T (1.0) - p * T (perTrough), (p - T (trough)) * T (perRise));

        if (curve <= 0.5)
        {
            const auto c = T (0.5) - T (0.5) * Maths::cosOfTurns (T (0.5) * v); // cos (pi v)
            return (v - c) * T (2.0) * T (curve) + c;
        }

        return v + ((logistic<Maths> (v) - T (logisticAtZero)) * T (perLogisticSpan) - v) * T (steepness);
    }

private:
    template <typename Maths, typename T>
    T logistic (T u) const noexcept
    {
        return T (1.0) / (T (1.0) + Maths::exp (T (-logisticK) * (u - T (0.5))));
    }

    // Reciprocals, so the per-sample work multiplies instead of dividing.
    double trough;
    double perTrough;
    double perRise;
    double curve;
    double steepness = 0.0;
    double logisticK = 1.0;
    double logisticAtZero = 0.0;
    double perLogisticSpan = 1.0;
};

// Gain 0..1 at `phase`: 1 at the cycle start, 0 at the skew, back to 1 at the cycle end.
double waveShapeValue (double phase, double skew, double curve) noexcept;
} // namespace pellux

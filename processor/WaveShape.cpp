/*
 * Turns one wave setting into skew, curve and phase offset by blending neighbouring table entries,
 * and prepares the constants with which a GainShape is evaluated at a phase.
 */
#include "processor/WaveShape.h"

#include "processor/Clamp.h"

#include <algorithm>
#include <cstddef>

namespace pellux
{
WaveShape makeWaveShape (double wave) noexcept
{
    const auto h = 4.0 * clampToUnit (wave);
    // Capped at 3 so that wave 1.0 gives k = 3 and t = 1, reading the last entry and not past it.
    const auto k = std::min (static_cast<int> (h), 3);
    const auto t = h - k;
    const auto blend = [k, t] (const std::array<double, 5>& table)
    {
        const auto index = static_cast<std::size_t> (k);
        return table[index] + (table[index + 1] - table[index]) * t;
    };

    WaveShape shape;
    shape.skew = blend (waveShapeSkew);
    shape.curve = blend (waveShapeCurve);
    // Peaks at 0.25 for h = 2 and is zero up to 1 and from 3; h = 2.4 gives 0.15.
    shape.phaseOffset = std::max (0.0, 1.0 - std::abs (h - 2.0)) * 0.25;
    return shape;
}

// Keeping trough off 0 and 1 keeps both reciprocals finite, at about 200 or less.
GainShape::GainShape (double skew, double shapeCurve) noexcept
    : trough (clampToRange (skew, 0.005, 0.995)),
      perTrough (1.0 / trough),
      perRise (1.0 / (1.0 - trough)),
      curve (shapeCurve)
{
    if (curve > 0.5)
    {
        steepness = (curve - 0.5) * 2.0;
        // A curve of 0.75 gives steepness 0.5 and logisticK 16.
        logisticK = 60.0 * (steepness * steepness) + 1.0;
        logisticAtZero = logistic<ScalarMaths> (0.0);
        perLogisticSpan = 1.0 / (logistic<ScalarMaths> (1.0) - logisticAtZero);
    }
}

double waveShapeValue (double phase, double skew, double curve) noexcept
{
    return GainShape (skew, curve) (phase);
}
} // namespace pellux

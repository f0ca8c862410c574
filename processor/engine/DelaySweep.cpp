/*
 * Turns an LFO rate into a delay swing that shrinks as the rate rises, within limits, then sets
 * the centre far enough out for the whole swing to stay behind the write position.
 */
#include "processor/engine/DelaySweep.h"

#include "processor/Clamp.h"

#include <algorithm>

namespace pellux
{
namespace
{
    struct SweepRule
    {
        double swingAtOneHz;
        double shortestSwing;
        double longestSwing;
        double centreBeyondSwing;
        double shortestCentre;
    };

    DelaySweep sweepFor (const SweepRule& rule, double rateHz) noexcept
    {
        const auto r = std::max (rateHz, 0.05);

        DelaySweep sweep;
        sweep.swingMs = clampToRange (rule.swingAtOneHz / r, rule.shortestSwing, rule.longestSwing);
        // Centre minus swing stays above zero: Drift at 1 Hz swings 9.47 ms around 11.89 ms,
        // leaving 2.42 ms at the shortest.
        sweep.centreMs = std::max (1.15 * sweep.swingMs + rule.centreBeyondSwing, rule.shortestCentre);
        return sweep;
    }
} // namespace

DelaySweep driftSweep (double rateHz) noexcept
{
    return sweepFor ({ 9.47, 0.2, 20.0, 1.0, 3.0 }, rateHz);
}

DelaySweep swirlSweep (double rateHz) noexcept
{
    return sweepFor ({ 3.3, 0.3, 8.0, 8.0, 12.0 }, rateHz);
}
} // namespace pellux

/*
 * Takes the raw parameter values for one block and converts them to the engine's units:
 * percentages become fractions, choices become clamped indexes. The literal positions 0 to 13 have
 * to follow ParameterIds::hostOrder, and the index limits the name lists in ParameterLayout.cpp.
 */
#include "processor/BlockParams.h"

#include <cstddef>

namespace pellux
{
namespace
{
    // Truncates toward zero and clamps; written so that a NaN lands on 0 instead of
    // reaching an undefined float-to-int conversion.
    int truncatedIndex (float raw, int highest)
    {
        if (! (raw >= 0.0f))
            return 0;

        // Testing before the cast keeps huge values and infinity out of the int conversion; 2.9
        // becomes 2.
        if (raw >= (float) highest)
            return highest;

        return static_cast<int> (raw);
    }

    double hundredths (float raw)
    {
        return static_cast<double> (raw) * 0.01;
    }
} // namespace

BlockParams readBlockParams (const RawParameterValues& raw)
{
    // Each load is separate, so a block can mix values from before and after a host change.
    const auto value = [&raw] (int index) { return raw[static_cast<std::size_t> (index)]->load(); };

    BlockParams p;
    p.bypass     = value (0) > 0.5f;
    p.mode       = truncatedIndex (value (1), 3);
    p.depth      = hundredths (value (2));
    p.rateHz     = static_cast<double> (value (3));
    p.syncStep   = truncatedIndex (value (4), 12);
    p.wave       = hundredths (value (5));
    p.smooth     = hundredths (value (6));
    p.swing      = hundredths (value (7));
    p.saturation = hundredths (value (8));
    p.width      = hundredths (value (9));
    p.panMode    = truncatedIndex (value (10), 3);
    p.panDepth   = hundredths (value (11));
    p.mix        = hundredths (value (12));
    p.outputDb   = static_cast<double> (value (13));
    return p;
}
} // namespace pellux

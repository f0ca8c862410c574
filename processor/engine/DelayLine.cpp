#include "processor/engine/DelayLine.h"

#include <algorithm>
#include <cmath>

namespace pellux
{
void DelayLine::prepare (double sampleRate, double milliseconds)
{
    // The spare slots leave room for the interpolation's neighbours beyond the longest delay.
    size = std::max (static_cast<int> (std::ceil (milliseconds * 0.001 * sampleRate)) + 8, 16);
    buffer.assign (static_cast<std::size_t> (size + wrapCopies), 0.0f);
    writePos = 0;
}

void DelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    writePos = 0;
}
} // namespace pellux

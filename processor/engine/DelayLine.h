#pragma once

#include "processor/Clamp.h"

#include <cstddef>
#include <vector>

namespace pellux
{
// Circular buffer of samples with a fractional, cubic-interpolated read behind the write position.
class DelayLine
{
public:
    // Sizes and zero-fills the buffer; the only call that allocates.
    void prepare (double sampleRate, double milliseconds);

    // Zero-fills the buffer and rewinds the write position.
    void clear() noexcept;

    void push (float x) noexcept
    {
        buffer[slot (writePos)] = x;

        if (++writePos == size)
            writePos = 0;
    }

    // The sample `delay` samples behind the write position (1 is the newest), Catmull-Rom
    // interpolated; requests outside the line are served from its ends.
    float read (double delay) const noexcept
    {
        const auto d = clampToRange (delay, 1.0, static_cast<double> (size - 4));
        auto r = writePos - d;

        if (r < 0.0)
            r += size;

        auto i = static_cast<int> (r);
        const auto f = r - i;

        // A position a hair below 0 wraps to exactly `size`, which is slot 0.
        if (i == size)
            i = 0;

        const auto before = i == 0 ? size - 1 : i - 1;
        const auto after = i + 1 == size ? 0 : i + 1;
        const auto afterNext = after + 1 == size ? 0 : after + 1;

        const double xm1 = buffer[slot (before)];
        const double x0 = buffer[slot (i)];
        const double x1 = buffer[slot (after)];
        const double x2 = buffer[slot (afterNext)];

        const auto c1 = 0.5 * (x1 - xm1);
        const auto c2 = xm1 - 2.5 * x0 + 2.0 * x1 - 0.5 * x2;
        const auto c3 = 1.5 * (x0 - x1) + 0.5 * (x2 - xm1);
        return static_cast<float> (((c3 * f + c2) * f + c1) * f + x0);
    }

    int getSize() const noexcept { return size; }

private:
    static std::size_t slot (int index) noexcept { return static_cast<std::size_t> (index); }

    std::vector<float> buffer;
    int size = 0;
    int writePos = 0;
};
} // namespace pellux

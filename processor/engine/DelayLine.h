#pragma once

#include "processor/engine/Lanes.h"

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

        if (writePos < wrapCopies)
            buffer[slot (writePos + size)] = x;

        if (++writePos == size)
            writePos = 0;
    }

    // The sample `delay` samples behind the write position (1 is the newest), Catmull-Rom
    // interpolated; requests outside the line are served from its ends.
    float read (double delay) const noexcept
    {
        return static_cast<float> (firstLane (readBoth (*this, *this, Lanes (delay))));
    }

    int getSize() const noexcept { return size; }

    // For a loop that pushes several lines of one size together: the storage, whose first
    // `wrapCopies` slots repeat past the end, and the write position.
    static constexpr int wrapCopies = 3;
    float* samples() noexcept { return buffer.data(); }
    int writePosition() const noexcept { return writePos; }
    void setWritePosition (int position) noexcept { writePos = position; }

    // Pushes the pair's first lane into `left` and its second into `right`: two lines of one size
    // that are always pushed together, so they share one write position.
    friend void pushBoth (DelayLine& left, DelayLine& right, Lanes samples) noexcept;

    // `left` read at the first lane's delay and `right` at the second's, each rounded to a 32-bit
    // sample. The two lines have the same size.
    friend Lanes readBoth (const DelayLine& left, const DelayLine& right, Lanes delays) noexcept;

private:
    static std::size_t slot (int index) noexcept { return static_cast<std::size_t> (index); }

    // Where the four samples around `position` (0 to size) begin.
    int firstNeighbour (int position) const noexcept
    {
        // A position a hair below 0 wraps to exactly `size`, which is slot 0.
        return position == 0 || position == size ? size - 1 : position - 1;
    }

    // The first slots repeat past the end, so the four samples around any position lie side by side.
    std::vector<float> buffer;
    int size = 0;
    int writePos = 0;
};

inline void pushBoth (DelayLine& left, DelayLine& right, Lanes samples) noexcept
{
    const auto rounded = _mm_cvtpd_ps (samples);
    const auto first = _mm_cvtss_f32 (rounded);
    const auto second = _mm_cvtss_f32 (_mm_shuffle_ps (rounded, rounded, 1));
    const auto at = DelayLine::slot (left.writePos);
    left.buffer[at] = first;
    right.buffer[at] = second;

    if (left.writePos < DelayLine::wrapCopies)
    {
        left.buffer[at + DelayLine::slot (left.size)] = first;
        right.buffer[at + DelayLine::slot (left.size)] = second;
    }

    left.writePos = ++right.writePos == right.size ? 0 : right.writePos;
    right.writePos = left.writePos;
}

inline Lanes readBoth (const DelayLine& left, const DelayLine& right, Lanes delays) noexcept
{
    const Lanes size (static_cast<double> (left.size));
    const auto d = xsimd::min (xsimd::max (delays, Lanes (1.0)), size - Lanes (4.0));
    auto r = pairOf (static_cast<double> (left.writePos), static_cast<double> (right.writePos)) - d;
    r = xsimd::select (r < Lanes (0.0), r + size, r);

    const auto whole = _mm_cvttpd_epi32 (r);
    const auto f = r - Lanes (_mm_cvtepi32_pd (whole));
    const auto first = left.firstNeighbour (_mm_cvtsi128_si32 (whole));
    const auto second = right.firstNeighbour (_mm_cvtsi128_si32 (_mm_srli_si128 (whole, 4)));

    // The four neighbours of each line, turned into four (left, right) pairs.
    const auto fromLeft = _mm_loadu_ps (left.buffer.data() + first);
    const auto fromRight = _mm_loadu_ps (right.buffer.data() + second);
    const auto early = _mm_unpacklo_ps (fromLeft, fromRight);
    const auto late = _mm_unpackhi_ps (fromLeft, fromRight);
    const Lanes xm1 (_mm_cvtps_pd (early));
    const Lanes x0 (_mm_cvtps_pd (_mm_movehl_ps (early, early)));
    const Lanes x1 (_mm_cvtps_pd (late));
    const Lanes x2 (_mm_cvtps_pd (_mm_movehl_ps (late, late)));

    const auto c1 = Lanes (0.5) * (x1 - xm1);
    const auto c2 = xm1 - Lanes (2.5) * x0 + Lanes (2.0) * x1 - Lanes (0.5) * x2;
    const auto c3 = Lanes (1.5) * (x0 - x1) + Lanes (0.5) * (x2 - xm1);
    return roundedToFloat (((c3 * f + c2) * f + c1) * f + x0);
}
} // namespace pellux

#pragma once

#include <cmath>
#include <cstdint>

namespace pellux
{
// std::floor, bit for bit, without the library call that the baseline x86-64 target needs for it
// (it has no rounding instruction). Every double from 2^52 up is already whole.
inline double fastFloor (double x) noexcept
{
    if (! (std::abs (x) < 4503599627370496.0))
        return x;

    const auto truncated = static_cast<double> (static_cast<std::int64_t> (x));

    if (truncated == x)
        return x;

    return truncated > x ? truncated - 1.0 : truncated;
}

// fmod (x, 2) for x >= 0, exact like fmod itself: x and the even number below it are close
// enough that their difference is always representable.
inline double remainderOfTwo (double x) noexcept
{
    return x - 2.0 * fastFloor (x * 0.5);
}
} // namespace pellux

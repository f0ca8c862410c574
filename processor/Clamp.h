#pragma once

#include <algorithm>

namespace pellux
{
// Like std::clamp, except that a NaN lands on the low end instead of passing through, so a
// broken host value cannot poison the signal path.
inline double clampToRange (double value, double low, double high) noexcept
{
    return std::min (std::max (low, value), high);
}

inline double clampToUnit (double value) noexcept
{
    return clampToRange (value, 0.0, 1.0);
}
} // namespace pellux

#pragma once

#include <limits>

namespace pellux
{
// Remembers a Derived built from one double and rebuilds it only when that double changes.
// Settled smoothers hold their value exactly, so this skips the transcendental maths without
// changing a single result.
template <typename Derived>
class ValueCache
{
public:
    const Derived& get (double key) noexcept
    {
        if (key != cachedKey)
        {
            cachedKey = key;
            derived = Derived (key);
        }

        return derived;
    }

private:
    double cachedKey = std::numeric_limits<double>::quiet_NaN();
    Derived derived;
};
} // namespace pellux

#pragma once

#include <limits>

namespace pellux
{
// Remembers a Derived built from one double (and settings that stay put until `forget`) and
// rebuilds it only when that double changes. Settled smoothers and unchanged parameters hold
// their value exactly, so this skips the transcendental maths without changing a single result.
template <typename Derived>
class ValueCache
{
public:
    template <typename... Settings>
    const Derived& get (double key, Settings... settings) noexcept
    {
        if (key != cachedKey)
        {
            cachedKey = key;
            derived = Derived (key, settings...);
        }

        return derived;
    }

    // For when the settings change (a new sample rate).
    void forget() noexcept { cachedKey = std::numeric_limits<double>::quiet_NaN(); }

private:
    double cachedKey = std::numeric_limits<double>::quiet_NaN();
    Derived derived;
};
} // namespace pellux

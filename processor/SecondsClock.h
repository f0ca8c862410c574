#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace pellux
{
// Seconds on a monotonic clock. Undo coalescing reads time only through one of these, so a test
// can step time by hand.
using SecondsClock = std::function<double()>;

inline double hiResSeconds()
{
    return juce::Time::getMillisecondCounterHiRes() * 0.001;
}
} // namespace pellux

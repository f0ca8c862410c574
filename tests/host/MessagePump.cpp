/*
 * Keeps the JUCE message loop turning while a test waits for a condition or a span of time.
 */
#include "MessagePump.h"

namespace pellux::test
{
namespace
{
    constexpr int sliceMs = 5;
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    // The condition is tested before the clock, so one that already holds returns true without
    // dispatching any message, even with a timeout of 0.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);
    }
    return true;
}

void pumpFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);
}
} // namespace pellux::test

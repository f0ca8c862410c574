#include "MessagePump.h"

namespace pellux::test
{
namespace
{
    constexpr int sliceMs = 5;
    std::uint64_t slices = 0;

    void runSlice()
    {
        ++slices;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);
    }
} // namespace

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;
        runSlice();
    }
    return true;
}

void pumpFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
    while (juce::Time::getMillisecondCounterHiRes() < end)
        runSlice();
}

std::uint64_t slicesRun()
{
    return slices;
}

void callAfterPostedMessages (const std::function<void()>& function)
{
    // No deadline: the posted calls refer to this frame. A loop that stops delivering messages is a
    // hang, which the test's time limit reports.
    bool ran = false;
    juce::MessageManager::callAsync ([&] {
        juce::MessageManager::callAsync ([&] {
            function();
            ran = true;
        });
    });
    while (! ran)
        runSlice();
}
} // namespace pellux::test

#include "MessagePump.h"

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own step of its Linux message loop, as its plug-in wrappers drive it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace pellux::test
{
bool dispatchMessagesUntil (const std::function<bool()>& done, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMilliseconds;

    while (! done())
    {
        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

void dispatchMessagesFor (int milliseconds)
{
    dispatchMessagesUntil ([] { return false; }, milliseconds);
}

void dispatchPostedMessages()
{
    // No deadline: the posted call refers to this frame. A loop that stops delivering messages is a
    // hang, which the test's time limit reports.
    bool delivered = false;
    juce::MessageManager::callAsync ([&delivered] { delivered = true; });
    while (! delivered)
        juce::dispatchNextMessageOnSystemQueue (false);
}
} // namespace pellux::test

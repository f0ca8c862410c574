#include "MessagePump.h"

#include <vector>

namespace juce
{
// The framework's table of descriptors its Linux loop polls, the hosted plug-in's among them.
struct LinuxEventLoopInternal
{
    struct Listener;
    static std::vector<int> getRegisteredFds();
    static void invokeEventLoopCallbackForFd (int);
};
} // namespace juce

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

        // Poll alone can miss X input: the framework's repaint code reads the connection while it
        // waits for a blit to complete, leaving a click in Xlib's queue with nothing left on the
        // socket. So every descriptor is serviced each slice, not only when poll reports it ready.
        for (const auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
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

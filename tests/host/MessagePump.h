#pragma once

#include <juce_events/juce_events.h>

#include <cstdint>
#include <functional>

namespace pellux::test
{
// Runs the message loop in short slices until the condition holds or the time runs out; returns
// whether it holds. The hosted plug-in's windows, timers and X events all live on this loop.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 10000);

// Runs the message loop for the given time.
void pumpFor (int milliseconds);

// How many slices the loop has run so far. The tests run the loop only through these functions, so a
// window that has seen no slice since it opened has had no event handled, nor anything posted for it.
std::uint64_t slicesRun();

// Runs the function on the message loop once every message posted before the call has been
// delivered, and returns when it has. It is posted from within a delivery, and the framework's queue
// delivers every waiting message, new ones too, before the loop handles another event: nothing an
// event handler posted can still be waiting when it runs.
void callAfterPostedMessages (const std::function<void()>& function);
} // namespace pellux::test

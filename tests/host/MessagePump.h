#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace pellux::test
{
// Runs the message loop in short slices until the condition holds or the time runs out; returns
// whether it holds. The hosted plug-in's windows, timers and X events all live on this loop.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 10000);

// Runs the message loop for the given time.
void pumpFor (int milliseconds);
} // namespace pellux::test

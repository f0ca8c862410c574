#pragma once

#include <functional>

namespace pellux::test
{
// Runs the message loop (posted messages, timers, window events) until done() holds or the time is
// up; gives done(). Tests run on the message thread without a running loop, so asynchronous work
// such as a text editor's Return and Escape happens only inside this.
bool dispatchMessagesUntil (const std::function<bool()>& done, int timeoutMilliseconds = 2000);

// Runs the message loop for a while, for things that have no condition to wait on.
void dispatchMessagesFor (int milliseconds);

// Runs the message loop until every message posted before the call has been delivered: posted
// messages arrive in order, so a time limit is never what decides whether one ran.
void dispatchPostedMessages();
} // namespace pellux::test

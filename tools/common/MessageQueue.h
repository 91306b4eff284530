#pragma once

#include <functional>

// Turning JUCE's message loop from a program of our own, as a host's loop would.
namespace marvolen::tools
{
/** Delivers the next message, waiting for one unless told to return when there is none. Whether one was delivered. */
bool dispatchNextMessage (bool returnIfNoneWaiting);

/** Delivers the messages that are waiting, and those that they post. */
void deliverPendingMessages();

/** Delivers messages, timers' included, until the condition comes true or the time is up. Whether it came true. */
bool runMessageLoopUntil (const std::function<bool()>& condition, double limitMilliseconds);
} // namespace marvolen::tools

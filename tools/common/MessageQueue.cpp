/*
 * Turns JUCE's message loop by a single step, until the queue is empty, or until a condition or
 * deadline is met.
 */
#include "common/MessageQueue.h"

#include <juce_events/juce_events.h>

namespace juce
{
// How JUCE's own plug-in wrappers turn the loop; no header declares it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace marvolen::tools
{
bool dispatchNextMessage (bool returnIfNoneWaiting)
{
    return juce::dispatchNextMessageOnSystemQueue (returnIfNoneWaiting);
}

void deliverPendingMessages()
{
    while (dispatchNextMessage (true))
    {
    }
}

bool runMessageLoopUntil (const std::function<bool()>& condition, double limitMilliseconds)
{
    const double deadline = juce::Time::getMillisecondCounterHiRes() + limitMilliseconds;

    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        // Polls, since a blocking wait could outlast the deadline; the sleep spares the processor
        // while idle.
        if (! dispatchNextMessage (true))
            juce::Thread::sleep (1);
    }

    return true;
}
} // namespace marvolen::tools

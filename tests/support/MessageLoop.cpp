#include "support/MessageLoop.h"

namespace juce
{
// How JUCE's own plug-in wrappers turn the loop; no header declares it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace marvolen::test
{
void MessageLoop::runFor (int milliseconds)
{
    runUntil ([] { return false; }, milliseconds);
}

bool MessageLoop::runUntil (const std::function<bool()>& condition, int limitMilliseconds)
{
    const double deadline = juce::Time::getMillisecondCounterHiRes() + limitMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}
} // namespace marvolen::test

/*
 * Runs JUCE's message loop for tests through the tools' runMessageLoopUntil.
 */
#include "support/MessageLoop.h"

#include "common/MessageQueue.h"

namespace marvolen::test
{
void MessageLoop::runFor (int milliseconds)
{
    // A condition that never holds turns the limit into the duration.
    runUntil ([] { return false; }, milliseconds);
}

bool MessageLoop::runUntil (const std::function<bool()>& condition, int limitMilliseconds)
{
    return tools::runMessageLoopUntil (condition, limitMilliseconds);
}
} // namespace marvolen::test

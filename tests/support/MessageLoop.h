#pragma once

#include <juce_events/juce_events.h>

namespace marvolen::test
{
/** Makes this thread the message thread while it lives, and lets timers and asynchronous updates run on request. */
class MessageLoop
{
public:
    void runFor (int milliseconds);

    /** Whether the condition came true. The limit is generous, so that a busy machine only makes a test slower. */
    bool runUntil (const std::function<bool()>& condition, int limitMilliseconds = 20000);

private:
    juce::ScopedJuceInitialiser_GUI initialiser;
};
} // namespace marvolen::test

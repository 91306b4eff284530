#pragma once

#include <juce_events/juce_events.h>

namespace marvolen
{
/** A timer to hold as a member. Declared last, it stops before anything that its callback uses is destroyed. */
class CallbackTimer final : public juce::Timer
{
public:
    explicit CallbackTimer (std::function<void()> onTick) : callback (std::move (onTick)) {}
    ~CallbackTimer() override { stopTimer(); }

private:
    void timerCallback() override { callback(); }

    const std::function<void()> callback;
};
} // namespace marvolen

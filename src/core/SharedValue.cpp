#include "core/SharedValue.h"

#include <mutex>

namespace marvolen
{
namespace
{
class GuardedSource final : public juce::Value::ValueSource
{
public:
    explicit GuardedSource (const juce::var& initialValue) : value (initialValue) {}

    juce::var getValue() const override
    {
        const std::scoped_lock lock (mutex);
        return value;
    }

    void setValue (const juce::var& newValue) override
    {
        if (const std::scoped_lock lock (mutex); std::exchange (value, newValue).equalsWithSameType (newValue))
            return;

        notifier.triggerAsyncUpdate();
    }

private:
    /** Even an asynchronous sendChangeMessage reads the list of listeners, which belongs to the message thread. */
    struct Notifier final : juce::AsyncUpdater
    {
        explicit Notifier (ValueSource& owner) : source (owner) {}
        ~Notifier() override { cancelPendingUpdate(); }
        void handleAsyncUpdate() override { source.sendChangeMessage (true); }

        ValueSource& source;
    };

    mutable std::mutex mutex;
    juce::var value;
    Notifier notifier { *this };
};
} // namespace

SharedValue::SharedValue (const juce::var& initialValue)
    : value (std::make_unique<GuardedSource> (initialValue).release())
{
}
} // namespace marvolen

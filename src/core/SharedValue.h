#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace marvolen
{
/** A juce::Value that any thread but the audio thread may read and write, which a plain one does not allow.

    A change shows at once to every reader; listeners hear of it later, on the message thread.
*/
class SharedValue
{
public:
    explicit SharedValue (const juce::var& initialValue);

    juce::var get() const { return value.getValue(); }
    void set (const juce::var& newValue) { value.setValue (newValue); }

    /** For the editor to listen or refer to. */
    juce::Value share() const { return value; }

private:
    juce::Value value;
};
} // namespace marvolen

#pragma once

#include "core/ParameterValues.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace marvolen
{
/** The ID as JUCE wants it, for attachments and attribute names. */
juce::String idString (ParamId id);

/** One row of the parameter table, as hosts and attachments see it. Any thread may set it, without a lock. */
class Parameter final : public juce::RangedAudioParameter
{
public:
    /** Hears the new plain value on the thread that set it, before the host and the widgets do. */
    using ChangeCallback = std::function<void (ParamId, float)>;

    Parameter (ParamId id, ChangeCallback onChange);

    float getPlainValue() const { return plainValue; }

    /** Gives the callback the current value, changed or not. */
    void reportValue() const;

    float getValue() const override { return normalise (id, plainValue); }
    void setValue (float normalisedValue) override;
    float getDefaultValue() const override { return normalisedDefault (id); }
    juce::String getText (float normalisedValue, int maximumLength) const override;
    float getValueForText (const juce::String& text) const override;
    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

private:
    const ParamId id;
    const juce::NormalisableRange<float> range;
    const ChangeCallback onChange;
    std::atomic<float> plainValue;
};
} // namespace marvolen

/*
 * Holds one parameter as an atomic plain value and translates it to the 0 to 1 that hosts use.
 * setValue clamps, converts and stores, and hands a value that differs to reportValue, which runs
 * the callback on the same thread.
 */
#include "core/Parameter.h"

#include "core/StateFormat.h"

namespace marvolen
{
namespace
{
constexpr int knobDecimalPlaces = 7;

juce::String toString (std::string_view text)
{
    return { text.data(), text.size() };
}

juce::String displayName (ParamId id)
{
    return toString (ParamTable::get (id).name);
}
} // namespace

juce::String idString (ParamId id)
{
    return toString (ParamTable::getId (id));
}

// The range and the start value are read through id, so id must stay declared first. The callback
// does not hear the default; the owner has to pass it on.
Parameter::Parameter (ParamId parameterId, ChangeCallback callback)
    : RangedAudioParameter (idString (parameterId), displayName (parameterId),
                            juce::AudioProcessorParameterWithIDAttributes().withLabel (displayName (parameterId))),
      id (parameterId), range (0.0f, ParamTable::get (id).rangeEnd, ParamTable::get (id).wholeValuesOnly ? 1.0f : 0.0f),
      onChange (std::move (callback)), plainValue (ParamTable::getDefault (id))
{
}

void Parameter::setValue (float normalisedValue)
{
    const float value = convertFrom0to1 (clampNormalised (normalisedValue));

    if (plainValue.exchange (value) != value)
        reportValue();
}

void Parameter::reportValue() const
{
    // Two threads can report in the other order than they stored, so whoever finds its report outdated repeats it.
    for (float value = plainValue;;)
    {
        onChange (id, value);

        // Say one thread stores 1 and another 2, but 2 is reported first: the thread that reported
        // 1 then loads 2, sees the difference and reports 2.
        if (const float reported = std::exchange (value, plainValue.load()); reported == value)
            return;
    }
}

juce::String Parameter::getText (float normalisedValue, int maximumLength) const
{
    const float value = convertFrom0to1 (clampNormalised (normalisedValue));
    const auto text = ParamTable::get (id).wholeValuesOnly ? juce::String (juce::roundToInt (value))
                                                           : juce::String (value, knobDecimalPlaces);
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

float Parameter::getValueForText (const juce::String& text) const
{
    // The text is read as a plain value: with a range end of 20, "5" gives 0.25.
    return clampNormalised (convertTo0to1 (static_cast<float> (readNumber (text))));
}
} // namespace marvolen

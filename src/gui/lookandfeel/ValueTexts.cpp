/*
 * Builds the number texts, and the unit texts made from them, for knob positions from 0 to 1. Two
 * number writers carry the rest: fixedText keeps a set count of decimals, for decibels, and
 * generalText drops trailing zeros. The functions hold no state and can be called in any order.
 */
#include "gui/lookandfeel/ValueTexts.h"

#include <charconv>

namespace marvolen
{
namespace
{
/** From 1 right beside the centre to 100 at either end. */
juce::String distanceFromCentreText (double knob)
{
    // The slope of 198 spreads 1 to 100 over each half. Knobs at 0.25 and 0.75 both give 50.5 and
    // so "50". Callers handle 0.5 themselves, as it would read 1 here.
    return generalText (std::floor (knob < 0.5 ? 100.0 - 198.0 * knob : 198.0 * (knob - 0.5) + 1.0));
}
} // namespace

juce::String fixedText (double number, int decimals)
{
    const auto scaled = static_cast<juce::int64> (std::abs (number) * std::pow (10.0, decimals) + 0.5);
    // The padding keeps a digit in front of the point: 0.05 with two decimals is scaled to 5,
    // padded to "005" and split into "0.05".
    const auto digits = juce::String (scaled).paddedLeft ('0', decimals + 1);

    return (number < 0.0 ? "-" : "") + digits.dropLastCharacters (decimals) + "." + digits.getLastCharacters (decimals);
}

juce::String generalText (double number)
{
    // to_chars writes no terminator, so the array starts out as zeros and its last byte is held
    // back from the call.
    std::array<char, 32> text {};
    std::to_chars (text.data(), text.data() + text.size() - 1, number, std::chars_format::general, 6);
    return text.data();
}

double logScale (double knob, double low, double high)
{
    return std::exp (std::log (low) + knob * (std::log (high) - std::log (low)));
}

juce::String formatPlain (double knob, double fullScale)
{
    return generalText (std::clamp (std::floor (fullScale * knob), 0.0, fullScale));
}

juce::String formatPercent (double knob, double fullScale)
{
    return formatPlain (knob, fullScale) + " %";
}

juce::String formatPan (double knob)
{
    if (knob == 0.5)
        return "Center";

    return (knob < 0.5 ? "Left " : "Right ") + distanceFromCentreText (knob);
}

juce::String formatSignedPercent (double knob)
{
    if (knob == 0.5)
        return "0%";

    return (knob < 0.5 ? "- " : "+ ") + distanceFromCentreText (knob) + "%";
}

juce::String formatDecibels (double knob, double lowDecibels, double highDecibels)
{
    const double decibels = lowDecibels + knob * (highDecibels - lowDecibels);
    return (decibels > 0.0 ? "+" : "") + fixedText (decibels, 2) + " dB";
}

juce::String formatBoost (double knob, double highDecibels)
{
    return "+" + fixedText (highDecibels * knob, 2) + " dB";
}
} // namespace marvolen

#pragma once

#include <juce_core/juce_core.h>

// The texts for a knob position, 0 to 1, that the popup sliders share. All are the same in any locale.
namespace marvolen
{
/** With one decimal or more, halves rounded away from zero. A negative number keeps its sign even as -0.00. */
juce::String fixedText (double number, int decimals);

/** At most six significant digits, without trailing zeros. */
juce::String generalText (double number);

/** From low to high in equal ratios. In double precision, unlike logCurve: the texts round it down. */
double logScale (double knob, double low, double high);

/** "0" to "100", or to another full scale, rounded down. */
juce::String formatPlain (double knob, double fullScale = 100.0);

/** "0 %" to "100 %", or to another full scale, rounded down. */
juce::String formatPercent (double knob, double fullScale = 100.0);

/** "Left 100" to "Right 100", with "Center" at 0.5 alone. */
juce::String formatPan (double knob);

/** "- 100%" to "+ 100%", with "0%" at 0.5 alone. */
juce::String formatSignedPercent (double knob);

/** "-6.00 dB", "0.00 dB", "+6.00 dB" */
juce::String formatDecibels (double knob, double lowDecibels, double highDecibels);

/** "+0.00 dB" and upwards */
juce::String formatBoost (double knob, double highDecibels);
} // namespace marvolen

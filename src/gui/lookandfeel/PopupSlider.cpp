/*
 * Turns a knob position from 0 to 1 into the text that a slider shows. The display type picks a
 * formatter and the range that goes with it: the formatters with rules of their own are local to
 * this file, the others come from ValueTexts. The sync flag matters to the LFO rate alone.
 * Rounding happens in the text only, and the slider's value stays as it is.
 */
#include "gui/lookandfeel/PopupSlider.h"

#include "gui/lookandfeel/ValueTexts.h"

namespace marvolen
{
namespace
{
juce::String formatBits (double knob)
{
    // The clamp comes before the rounding down, since the line runs from 17.2 to 1.5 and would
    // otherwise read 17 and 1 at its ends. A knob at 0.5 gives 9.35 and so "9 Bit".
    return generalText (std::floor (std::clamp (17.2 - 15.7 * knob, 2.0, 16.0))) + " Bit";
}

juce::String formatLogFrequency (double knob, double lowHz, double highHz)
{
    // Cuts to hundredths of a hertz. From 30 to 400 Hz the middle of the knob is the geometric
    // mean, 109.544, and reads "109.54 Hz". From 10000 Hz up, the six digits of generalText leave
    // one decimal.
    const double hz = std::floor (100.0 * logScale (knob, lowHz, highHz)) * 0.01;
    return generalText (std::min (hz, 22500.0)) + " Hz";
}

juce::String formatLfoRate (double knob)
{
    // Single precision lets the two ends come out round.
    return generalText (std::floor (1000.0f * static_cast<float> (logScale (knob, 0.03, 20.0))) * 0.001) + " Hz";
}

juce::String formatLogMilliseconds (double knob, double lowSeconds, double highSeconds)
{
    // The range comes in seconds, and the factors cut it to tenths of a millisecond: halfway from
    // 0.003 to 0.1 lies 0.01732, which becomes 173 and then "17.3 ms".
    return generalText (std::floor (10000.0 * logScale (knob, lowSeconds, highSeconds)) * 0.1) + " ms";
}

juce::String formatSyncDivision (double knob)
{
    constexpr std::array names { "8Bar",  "6Bar", "4Bar",  "3Bar",  "2Bar", "1.5Bar", "1Bar", "1/2D",
                                 "1/2",   "1/2T", "1/4D",  "1/4",   "1/4T", "1/8D",   "1/8",  "1/8T",
                                 "1/16D", "1/16", "1/16T", "1/32D", "1/32", "1/32T" };

    // The last name needs a knob at exactly 1; at 0.5 the index is 10, "1/4D". A negative index
    // wraps to a huge unsigned number, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t> (static_cast<int> (21.0 * knob));
    return index < names.size() ? names[index] : "none";
}

/** The decibels of the low side and of the high side. */
juce::String formatRatio (double knob)
{
    // Only the exact centre reads without signs. A knob at 0.501 is 0.012 dB away and gives "-0.0
    // : +0.0".
    if (knob == 0.5)
        return "0 : 0";

    // Either side moves by 6 dB at most. A knob at 0.25 gives "+3.0 : -3.0", one at 0.75 "-3.0 :
    // +3.0".
    const auto decibels = fixedText (12.0f * std::abs (static_cast<float> (knob) - 0.5f), 1);
    return knob < 0.5 ? "+" + decibels + " : -" + decibels : "-" + decibels + " : +" + decibels;
}
} // namespace

juce::String Marvolen_PopupSlider::getTextFromValue (double knob)
{
    // There is no default case, so a compiler can warn when a new display type lacks a rule here.
    // Such a type would fall through to the empty text, as none does.
    switch (displayType)
    {
        using enum DisplayType;

        case none: break;

        case inputLowCut:
        case inputHighCut:
        case downSample:
        case lowCut:
        case highCut:
        case svfResonance: return formatPlain (knob);

        case lfoPhase:
        case duckerSensitivity:
        case tapTiming:
        case percent: return formatPercent (knob);
        // Full scale is 110, so a knob at 0.5 reads "55 %".
        case feedback: return formatPercent (knob, 110.0);
        case signedPercent: return formatSignedPercent (knob);
        case pan: return formatPan (knob);
        case bitDepth: return formatBits (knob);
        case tilt: return formatRatio (knob);

        case eqLowGain:
        case eqMidGain:
        case eqHighGain:
        case followerGain: return formatDecibels (knob, -24.0, 24.0);
        case inputDrive: return formatDecibels (knob, 0.0, 12.0);
        case level: return formatDecibels (knob, -60.0, 0.0);
        case delayLevel: return formatDecibels (knob, -40.0, 0.0);
        case delayGain: return formatBoost (knob, 20.0);

        case eqLowFrequency: return formatLogFrequency (knob, 30.0, 400.0);
        case eqMidFrequency: return formatLogFrequency (knob, 200.0, 5000.0);
        case eqHighFrequency: return formatLogFrequency (knob, 2500.0, 12000.0);
        case svfCutoff: return formatLogFrequency (knob, 50.0, 18000.0);
        case tiltFrequency: return formatLogFrequency (knob, 100.0, 12000.0);
        case lfoRate: return sync ? formatSyncDivision (knob) : formatLfoRate (knob);

        case followerAttack: return formatLogMilliseconds (knob, 0.003, 0.1);
        case followerRelease: return formatLogMilliseconds (knob, 0.008, 1.0);
        case duckerAttack: return formatLogMilliseconds (knob, 0.003, 0.6);
        case duckerRelease: return formatLogMilliseconds (knob, 0.06, 2.0);
    }

    return {};
}
} // namespace marvolen

/*
 * Words the position of an effect knob for its pop-up. The effect type selects a row of five
 * scales, the knob's index selects one of them, and its unit decides how the position from 0 to 1
 * becomes text. These functions keep no state; the slider passes in its own effect type and sync
 * flag each time it needs a text.
 */
#include "gui/lookandfeel/FxSlotPopupSlider.h"

#include "dsp/TempoDivisions.h"
#include "gui/lookandfeel/ValueTexts.h"

namespace marvolen
{
namespace
{
enum class Unit
{
    // The default unit of a Scale, so a knob that an effect does not list ends up here and gets an
    // empty text.
    unused,
    plain,
    percent,
    percentFromTen,
    pan,
    dryWet,
    boost,
    threshold,
    ceiling,
    ratio,
    echoTime,
    preDelay,
    milliseconds,
    hertz,
    cutoff,
    vowel,
    rhythm
};

struct Scale
{
    Unit unit = Unit::unused;
    double low = 0.0, high = 0.0; // in hertz or seconds, for the units that take a range
};

constexpr Scale plain { Unit::plain }, percent { Unit::percent }, pan { Unit::pan }, dryWet { Unit::dryWet };
constexpr Scale boost { Unit::boost }, threshold { Unit::threshold }, echoTime { Unit::echoTime, 0.03, 1.0 };

constexpr Scale hertz (double low, double high)
{
    return { Unit::hertz, low, high };
}

constexpr Scale seconds (double low, double high)
{
    return { Unit::milliseconds, low, high };
}

/** The texts round down, so a limit such as 10.0001 is what makes the end of a knob read as a round number. */
std::array<Scale, 5> scalesOf (FxType type)
{
    // A row with fewer than five scales is filled up with default ones: reverb lists four, so its
    // fifth knob reads as unused. The order in a row is the order of the slot's knobs.
    switch (type)
    {
        using enum FxType;

        case none: break;
        case delay:
        case envelopeDelay: return { echoTime, percent, percent, pan, plain };
        case pingPong: return { echoTime, percent, percent, { Unit::cutoff, 300.0, 5000.0 }, plain };
        case reverseDelay: return { echoTime, percent, percent, percent, plain };
        case reverb: return { Scale { Unit::preDelay, 0.001, 0.501 }, plain, percent, percent };
        case chorus: return { hertz (0.15, 0.75), percent, percent, boost, dryWet };
        case flanger: return { hertz (0.05, 10.0001), percent, percent, boost, dryWet };
        case phaser: return { hertz (0.05, 20.0001), percent, percent, boost, dryWet };
        case comb: return { hertz (0.05, 20.0001), percent, seconds (0.003, 0.0301), percent, dryWet };
        case tremoloPan: return { hertz (0.1, 12.0001), percent, dryWet, boost, dryWet };
        case randomPan: return { hertz (0.1, 20.0001), { Unit::percentFromTen }, percent, boost, dryWet };
        case ringModulator: return { hertz (20.0001, 1000.0001), dryWet, boost, dryWet };
        case formant: return { hertz (0.05, 8.0001), percent, { Unit::vowel }, boost, dryWet };
        case highLowPass: return { plain, plain, boost, plain };
        case frequencyShifter: return { hertz (10.0, 200.0001), percent, percent, boost, dryWet };
        case pitchShifter: return { hertz (10.0, 200.0001), percent, boost, dryWet };
        case clipper: return { Scale { Unit::ceiling }, percent, percent, boost, dryWet };
        case lofi: return { hertz (0.05, 10.0001), percent, percent, percent, dryWet };
        case overdrive: return { percent, plain, percent, dryWet, plain };
        case compressor: return { threshold, { Unit::ratio }, seconds (0.003, 0.101), seconds (0.005, 1.001), boost };
        case envelopeShaper: return { percent, percent, boost, dryWet };
        case gate: return { threshold, seconds (0.005, 0.501), seconds (0.01, 1.501), boost, dryWet };
        case multiTap: return { echoTime, { Unit::rhythm }, percent, percent, plain };
    }

    return {};
}

double floorToHundredths (double number)
{
    return std::floor (number * 100.0) / 100.0;
}

double floorToThousandths (double number)
{
    return std::floor (number * 1000.0) / 1000.0;
}

juce::String formatWholeMilliseconds (double timeSeconds)
{
    // The lower clamp repairs a result that rounding error puts just under 3 ms, which would floor
    // to 2. The upper one makes the gate's limit of 1.501 seconds read as 1500 ms.
    return generalText (std::clamp (std::floor (timeSeconds * 1000.0), 3.0, 1500.0)) + " ms";
}

juce::String formatPreDelayMs (double timeSeconds)
{
    // Scaling by 100000 and dividing by 100 keeps two decimals of a millisecond: 0.012345 seconds
    // becomes 1234.5, then 1234, then 12.34 ms.
    return generalText (std::clamp (std::floor (timeSeconds * 100000.0) / 100.0, 1.0, 500.0)) + " ms";
}

juce::String formatNoteValue (double knob)
{
    const auto name = tempoDivisionAt (static_cast<float> (knob)).name;
    // The length goes along with the pointer, so the name does not need a terminating null.
    return { name.data(), name.size() };
}

juce::String formatDryWet (double knob)
{
    const double dry = std::floor (100.0 * (1.0 - knob));
    // The second number is the remainder, so the two add up to 100 despite the rounding: a knob at
    // 0.255 gives 74 : 26.
    return generalText (dry) + " : " + generalText (100.0 - dry);
}

juce::String formatVowel (double knob)
{
    constexpr std::array names { "i i i", "e e e", "a a a", "o o o", "u u u" };

    // Four steps share five names, so the last is reached only at the very end: 0.5 gives index 2,
    // 0.99 gives 3 and 1.0 gives 4. A negative index turns into a huge unsigned one and fails the
    // check below.
    const auto index = static_cast<std::size_t> (static_cast<int> (4.0 * knob));
    return index < names.size() ? names[index] : "";
}

juce::String formatRhythmPattern (double knob)
{
    constexpr std::array patterns { "o x x x", "x o x x", "x x o x", "x x x o", "o o x x", "x o o x",
                                    "x x o o", "o x o x", "x o x o", "o o o x", "x o o o", "o o o o" };

    // A knob at 1.0 gives 12, one past the last pattern, and the clamp brings it back to 11. A
    // knob at 0.5 gives 6, "x x o o".
    return patterns[static_cast<std::size_t> (std::clamp (static_cast<int> (12.0 * knob), 0, 11))];
}

juce::String format (const Scale& scale, double knob, bool sync)
{
    // Runs only for the units that call it, so the zero limits of the other scales never reach
    // logScale.
    const auto inRange = [&] { return logScale (knob, scale.low, scale.high); };

    switch (scale.unit)
    {
        case Unit::unused: break;
        case Unit::plain: return formatPlain (knob);
        case Unit::percent: return formatPercent (knob);
        // Starts at 10 instead of 0: a knob at 0.5 reads 55 %.
        case Unit::percentFromTen: return generalText (floorToThousandths (10.0 + knob * 90.0)) + " %";
        case Unit::pan: return formatPan (knob);
        case Unit::dryWet: return formatDryWet (knob);
        case Unit::boost: return formatBoost (knob, 12.0);
        // Runs from -60 to 6 dB, with -27 dB at 0.5. Flooring moves a negative number away from
        // zero.
        case Unit::threshold: return generalText (floorToHundredths (66.0 * knob - 60.0)) + " dB";
        // The gain runs from 0.1 to 1, so the logarithm never meets zero and the text goes from
        // -20 to 0 dB. A knob at 0.5 gives 0.55, about -5.193 dB, which floors to -5.2.
        case Unit::ceiling: return generalText (floorToHundredths (20.0 * std::log10 (0.9 * knob + 0.1))) + " dB";
        case Unit::ratio: return "1 : " + generalText (floorToHundredths (logScale (knob, 1.0, 100.0)));
        // The only unit that sync affects. With it on, the time range is not used at all.
        case Unit::echoTime: return sync ? formatNoteValue (knob) : formatWholeMilliseconds (inRange());
        case Unit::preDelay: return formatPreDelayMs (inRange());
        case Unit::milliseconds: return formatWholeMilliseconds (inRange());
        case Unit::hertz: return generalText (floorToThousandths (inRange())) + " Hz";
        case Unit::cutoff:
            // Flooring comes first and may drop a value just under the lower limit, such as 299.99
            // for 300; the clamp then restores the limit.
            return generalText (std::clamp (floorToHundredths (inRange()), scale.low, scale.high)) + " Hz";
        case Unit::vowel: return formatVowel (knob);
        case Unit::rhythm: return formatRhythmPattern (knob);
    }

    return {};
}
} // namespace

juce::String fxKnobText (FxType effectType, int knobIndex, bool sync, double knob)
{
    const auto scales = scalesOf (effectType);
    // A negative knob index becomes a huge unsigned one, so the single comparison below covers
    // both ends and gives an empty text.
    const auto index = static_cast<std::size_t> (knobIndex);
    return index < scales.size() ? format (scales[index], knob, sync) : juce::String();
}

// The index counts from 0 but the text built from it counts from 1, so index 0 gives "Knob1".
// Until setEffectType is called the effect is none and the pop-up text is empty.
Marvolen_FxSlotPopupSlider::Marvolen_FxSlotPopupSlider (const ParameterTree& tree, ParamId id, int index,
                                                        const KnobStyle& style)
    : Knob (tree, id, "Knob" + juce::String (index + 1), style), knobIndex (index)
{
    Marvolen_GuiCommon::setSliderVelocityParameters (*this);
    enableValuePopup();
}
} // namespace marvolen

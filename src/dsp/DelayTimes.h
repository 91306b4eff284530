#pragma once

#include "dsp/Curves.h"
#include "dsp/TempoDivisions.h"

#include <algorithm>

// The times that the delay modes play for their controls. The editor's read-outs come from here too.
namespace marvolen
{
inline constexpr float longestDelaySeconds = 4.0f;

/** The time of a knob that does not follow the tempo, in range 0 (short), 1 (medium) or 2 (long). */
inline float freeDelaySeconds (int range, float knob)
{
    constexpr std::array<std::array<float, 2>, 3> ranges { { { 0.03f, 0.3f }, { 0.1f, 1.0f }, { 0.8f, 3.2f } } };

    const auto [shortest, longest] = ranges[static_cast<std::size_t> (std::clamp (range, 0, 2))];
    return logCurve (knob, shortest, longest);
}

inline float delayTimeSeconds (int range, float knob, bool syncOn, float bpm)
{
    return syncOn ? std::clamp (tempoDivisionSeconds (knob, bpm), 0.03f, longestDelaySeconds)
                  : freeDelaySeconds (range, knob);
}

/** The entry that a time knob of the pitch-modulated mode picks, before the adjust factor and the multiplier. */
constexpr float pmListMilliseconds (float knob)
{
    constexpr std::array<float, 60> timeList {
        0.1f, 0.5f, 1,  2,  3,  5,   7,   10,  11,  13,  15,  17,  19,  20,  23,  25,  29,  30,  31,  35,
        37,   40,   41, 43, 45, 47,  50,  53,  55,  59,  60,  61,  65,  67,  70,  71,  73,  75,  79,  80,
        83,   85,   90, 95, 97, 100, 105, 110, 113, 115, 120, 125, 128, 135, 155, 175, 195, 215, 235, 256,
    };

    return timeList[static_cast<std::size_t> (59.0f * std::clamp (knob, 0.0f, 1.0f))];
}

/** From 0.5 to 1. */
constexpr float pmAdjustFactor (float adjustKnob)
{
    return adjustKnob * 0.5f + 0.5f;
}

/** A line's time without the multiplier. */
constexpr float pmAdjustedMilliseconds (float timeKnob, float adjustKnob)
{
    return pmListMilliseconds (timeKnob) * pmAdjustFactor (adjustKnob);
}

constexpr float pmTimeMultiplier (int choice)
{
    constexpr std::array timeMultipliers { 1.0f, 2.0f, 4.0f, 8.0f, 1.5f, 3.0f, 6.0f, 12.0f };
    return timeMultipliers[static_cast<std::size_t> (std::clamp (choice, 0, 7))];
}
} // namespace marvolen

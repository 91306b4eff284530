#pragma once

#include <array>
#include <string_view>

namespace marvolen
{
inline constexpr float defaultBpm = 120.0f;

struct TempoDivision
{
    std::string_view name;
    float secondsAtOneBpm;
};

/** The note values of the synced delay times. A triplet is 0.666 of its note, not two thirds. */
inline constexpr auto tempoDivisions = std::to_array<TempoDivision> ({
    { "1/1", 240.0f },    { "1/2D", 180.0f },  { "1/1T", 159.84f }, { "1/2", 120.0f },   { "1/4D", 90.0f },
    { "1/2T", 79.92f },   { "1/4", 60.0f },    { "1/8D", 45.0f },   { "1/4T", 39.96f },  { "1/8", 30.0f },
    { "1/16D", 22.5f },   { "1/8T", 19.98f },  { "1/16", 15.0f },   { "1/32D", 11.25f }, { "1/16T", 9.99f },
    { "1/32", 7.5f },     { "1/64D", 5.625f }, { "1/32T", 4.995f }, { "1/64", 3.75f },   { "1/128D", 2.8125f },
    { "1/64T", 2.4975f }, { "1/128", 1.875f },
});

/** The note value that a time knob selects: the shortest at 0 alone, one bar at the top. */
constexpr const TempoDivision& tempoDivisionAt (float knob)
{
    const float position = knob > 0.0f ? (knob < 1.0f ? knob : 1.0f) : 0.0f;
    return tempoDivisions[static_cast<std::size_t> (21.0f - position * 21.0f)];
}

constexpr float tempoDivisionSeconds (float knob, float bpm)
{
    return tempoDivisionAt (knob).secondsAtOneBpm / bpm;
}
} // namespace marvolen

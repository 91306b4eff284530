#pragma once

namespace marvolen::test
{
/** The time knob's position in the middle of a note value's stretch of the tempo table, 0 being one bar. */
inline float syncKnob (int noteIndex)
{
    return (20.5f - static_cast<float> (noteIndex)) / 21.0f;
}
} // namespace marvolen::test

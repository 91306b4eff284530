#pragma once

#include "dsp/SmootherPole.h"

#include <array>

namespace marvolen
{
/** One cycle of a shape, read for both channels through a smoother that goes a twentieth of the way each lookup. */
class FxLib_LfoWavetable
{
public:
    static constexpr int numPoints = 257;

    /** The shape is asked for the points 0 to 256. */
    explicit FxLib_LfoWavetable (float (*shape) (float point))
    {
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = shape (static_cast<float> (i));
    }

    /** Takes phases from 0 to 1. */
    Stereo lookup (Stereo phase)
    {
        return output = lfoSmootherStep<20> (output, Stereo { interpolate (phase[0]), interpolate (phase[1]) });
    }

    Stereo getOutput() const { return output; }

private:
    float interpolate (float phase) const
    {
        const float position = phase * 255.999f;
        const auto index = static_cast<unsigned> (position);
        const float fraction = position - static_cast<float> (index);
        return (1.0f - fraction) * table[index] + fraction * table[index + 1];
    }

    std::array<float, numPoints> table;
    Stereo output {};
};
} // namespace marvolen

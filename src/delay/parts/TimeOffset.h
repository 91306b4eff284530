#pragma once

#include "delay/parts/TimeGlide.h"
#include "dsp/SmootherPole.h"

#include <utility>

namespace marvolen
{
/** The right line's time over the left one's, as it runs through one block. */
struct TimeRatio
{
    float at (int index) const { return start + static_cast<float> (index) * step; }
    bool isMoving() const { return step != 0.0f; }

    float start = 1.0f;
    float step = 0.0f;
};

/** Lengthens the right line's time by up to a third. A new line's ratio rises from 0, as its time does. */
class TimeOffset
{
public:
    TimeOffset() { prepare (defaultSampleRate); }

    void prepare (float sampleRate) { pole = smootherPole (0.5f / static_cast<float> (timeRampSeconds), sampleRate); }
    void setAmount (float knob) { target = 1.0f + 0.33f * amountCurve (knob); }

    /** Takes this block's step. */
    TimeRatio next (int numSamples)
    {
        smoothed = smootherStep (smoothed, target, pole);

        // The smoother stalls just short of 1, where both lines are meant to be exactly alike.
        if (smoothed == lastRatio && smoothed <= 1.0001f)
            return {};

        const float start = std::exchange (lastRatio, smoothed);
        return { start, (smoothed - start) / static_cast<float> (std::max (numSamples, 1)) };
    }

private:
    float pole = 0.0f;
    float target = 1.0f;
    float smoothed = 0.0f;
    float lastRatio = 1.0f;
};
} // namespace marvolen

#pragma once

#include "dsp/Lanes.h"

namespace marvolen
{
/** What everything assumes until the host says otherwise. */
inline constexpr float defaultSampleRate = 44100.0f;
inline constexpr int defaultBlockSize = 512;

/** A view of one block of stereo audio, which is processed in place. */
struct StereoBlock
{
    float* left;
    float* right;
    int numSamples;

    Stereo frame (int index) const { return Stereo { left[index], right[index] }; }

    void setFrame (int index, Stereo value) const
    {
        left[index] = value[0];
        right[index] = value[1];
    }
};

void applyGain (StereoBlock block, float leftGain, float rightGain);

inline void applyGain (StereoBlock block, float gain)
{
    applyGain (block, gain, gain);
}

/** The largest magnitude in either channel. */
float peakMagnitude (StereoBlock block);
} // namespace marvolen

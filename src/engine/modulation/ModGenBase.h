#pragma once

#include "dsp/StereoBlock.h"
#include "dsp/TempoDivisions.h"

#include <cmath>

namespace marvolen
{
/** A note length, as bars and a factor on the rate. */
struct NoteValue
{
    static constexpr float triplet = 1.5f;
    // Not two thirds: presets are voiced on the slow drift against the bar.
    static constexpr float dotted = 0.67f;

    float bars;
    float rateFactor = 1.0f;
};

/** The timing of a modulator that can follow the host's tempo and song position. Phases run from 0 to 1. */
class Marvolen_ModGenBase
{
public:
    virtual ~Marvolen_ModGenBase() = default;

    void setTiming (float newSampleRate, float newBpm)
    {
        sampleRate = newSampleRate;
        bpm = newBpm;
        updateRate();
    }

protected:
    /** The phase's advance for one sample, at the current settings. */
    virtual float computeIncrement() const = 0;

    /** Limited, so that one subtraction wraps the phase at any tempo. */
    void updateRate() { increment = clip (computeIncrement(), 0.0f, 0.5f); }

    float getIncrement() const { return increment; }
    float incrementFor (float hz) const { return hz / sampleRate; }
    float incrementFor (NoteValue note) const
    {
        return incrementFor (1.0f / (60.0f / bpm * 4.0f * note.bars) * note.rateFactor);
    }

    /** Cycles count from the start of the song, and backwards from there during a count-in. */
    float phaseAt (float ppqPosition) const
    {
        const float cycles = increment * (sampleRate * 60.0f / bpm) * ppqPosition;
        const float fraction = cycles - std::floor (cycles);
        return fraction < 1.0f ? fraction : 0.0f;
    }

private:
    float sampleRate = defaultSampleRate;
    float bpm = defaultBpm;
    float increment = 0.0f;
};
} // namespace marvolen

#pragma once

#include "dsp/Modulation.h"
#include "dsp/Preparable.h"

namespace marvolen
{
/** A delay mode. It replaces a block with its echoes alone. A new sample rate empties its lines. */
class Marvolen_DelayModeBase : public Preparable
{
public:
    /** The parameters that several modes have. A mode numbers its own from firstOwnParameter on. */
    enum Parameter
    {
        timeRange,
        delayTime,
        timeMod1,
        timeMod2,
        timeSync,
        pingPong,
        timeOffset,
        feedback,
        feedbackMod1,
        feedbackMod2,
        crossFeedback,
        feedbackLowCut,
        feedbackHighCut,
        firstOwnParameter
    };

    /** In a mode with two lines a number stands for line A, and lineB + number for the other. */
    static constexpr int lineB = 32;

    /** Takes a plain value; ignores a number that the mode does not have. */
    virtual void setParameter (int number, float value) = 0;

    /** Takes a tempo above 0 that differs from the last. */
    virtual void setBpm (float bpm) = 0;

    virtual void process (StereoBlock block, const ModulationBlock& modulation) = 0;

    /** Silences every echo at once and at no cost. Settings and their glides carry on. */
    virtual void reset() = 0;
};
} // namespace marvolen

#pragma once

#include "dsp/Modulation.h"

namespace marvolen
{
/** A delay mode. It replaces a block with its echoes alone, and is only ever called from one thread at a time. */
class Marvolen_DelayModeBase
{
public:
    virtual ~Marvolen_DelayModeBase() = default;

    /** May allocate. A new rate empties the lines; the current settings then play at that rate. */
    virtual void setSampleRate (float sampleRate) = 0;

    /** May allocate. No longer block reaches process. */
    virtual void setMaxBlockSize (int numSamples) = 0;

    virtual void setBpm (float bpm) = 0;

    /** Takes one of the unit's own parameter numbers and a plain value; ignores any other number. */
    virtual void setParameter (int number, float value) = 0;

    virtual void process (StereoBlock block, const ModulationBlock& modulation) = 0;

    /** Empties the lines and the feedback path, and keeps the settings. */
    virtual void reset() = 0;

    /** Empties the lines before the next block. */
    virtual void requestClear() = 0;
};
} // namespace marvolen

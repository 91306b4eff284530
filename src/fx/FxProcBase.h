#pragma once

#include "dsp/Preparable.h"
#include "dsp/TempoDivisions.h"

namespace marvolen
{
/** The nine controls of an effect slot. Knobs run from 0 to 1; a button is on above 0. */
enum class FxControl
{
    knob1,
    knob2,
    knob3,
    knob4,
    knob5,
    button1,
    button2,
    button3,
    button4
};

inline constexpr int numFxControls = 9;

/** An effect that a slot can hold. */
class ZuFxLib_FxProcBase : public Preparable
{
public:
    /** Takes a tempo above 0. */
    void setBpm (float newBpm)
    {
        if (newBpm != bpm)
        {
            bpm = newBpm;
            tempoChanged();
        }
    }

    /** Ignores a control that the effect has no use for. */
    virtual void setParameter (FxControl control, float value) = 0;

    virtual void processFx (StereoBlock block) = 0;

    /** Goes back to the default settings and forgets what it heard (clearNow), when the slot changes to another
        effect. */
    virtual void reset() = 0;

    /** Forgets everything that the effect has heard: every line, buffer, filter, envelope and held sample is as a new
        instance's. It keeps its settings, ramps and LFO phases. The slot calls it when it is switched off and ahead of
       a preset load, and reset calls it. Allocates nothing. */
    virtual void clearNow() = 0;

    /** Empties the delay lines before the next block, ahead of a preset load. */
    virtual void requestClear() {}

protected:
    virtual void tempoChanged() {}
    float getBpm() const { return bpm; }

private:
    float bpm = defaultBpm;
};
} // namespace marvolen

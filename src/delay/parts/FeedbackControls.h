#pragma once

#include "delay/parts/ModulatedRange.h"
#include "dsp/Curves.h"
#include "dsp/OnePole.h"
#include "dsp/RampedCutoff.h"

#include <utility>

// What the feedback of every mode is made of. Each takes one step a block.
namespace marvolen
{
/** The feedback amount of a knob, before a mode's own maximum. */
inline float feedbackCurve (float knob)
{
    return std::pow (knob, 0.7f);
}

/** The feedback amount of every sample of one block. */
struct FeedbackAmount
{
    float at (int index) const { return modulation.isActive() ? modulation.add (unmodulated, index) : unmodulated; }

    float unmodulated;
    ModulatedRange modulation;
};

/** The two modulation depths of a feedback amount. They take effect from a mode's second block on. */
class FeedbackModulation
{
public:
    void prepare (float sampleRate) { depths.prepare (sampleRate); }
    void setDepth (int slot, float knob) { depths.setTarget (slot, bipolarPowerCurve (knob, 2.5f)); }

    FeedbackAmount next (float amount, const ModulationBlock& modulation)
    {
        const float scale = std::exchange (armed, true) ? 1.0f : 0.0f;
        return { amount, { depths.next (modulation, scale), 0.0f, 1.1f } };
    }

private:
    ModulationAmounts depths;
    bool armed = false;
};

/** Pulls the feedback down and lets it straight back up, so that the sweep of a time change does not build up. */
class FeedbackDip
{
public:
    void prepare (float sampleRate) { ramp.prepare (sampleRate, 0.0007); }
    void dipTo (float gain) { ramp.setTarget (gain); }

    float next()
    {
        if (! ramp.isMoving())
            ramp.setTarget (1.0f);

        return ramp.next();
    }

private:
    Ramp ramp;
};
} // namespace marvolen

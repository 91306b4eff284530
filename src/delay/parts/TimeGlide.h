#pragma once

#include "delay/parts/ModulatedRange.h"
#include "dsp/DelayTimes.h"
#include "dsp/OnePole.h"

namespace marvolen
{
inline constexpr double timeRampSeconds = 0.0008;

/** Turns a delay time that steps once a block into one that glides, with the modulation added on the way.

    A loop works on the Run that beginBlock gives it, so that the state stays in registers, and hands it back.
*/
class TimeGlide
{
public:
    struct Run
    {
        /** This sample's time in seconds. */
        float next (int index)
        {
            const float glided = beforeModulation.glide (seconds);
            return modulation.isActive() ? afterModulation.glide (modulation.add (glided, index)) : glided;
        }

        /** False when every sample of the block has exactly the same time, so that one call of next will do. */
        bool isMoving() const { return modulation.isActive() || ! beforeModulation.restsAt (seconds); }

        float seconds;
        ModulatedRange modulation;
        OnePole<float> beforeModulation, afterModulation;
    };

    /** The glide starts again from 0. */
    void prepare (float sampleRate)
    {
        depths.prepare (sampleRate, depthRampSeconds);
        beforeModulation.setSampleRate (sampleRate);
        afterModulation.setSampleRate (sampleRate);
    }

    void setDepth (int slot, float knob) { depths.setTarget (slot, bipolarPowerCurve (knob, 3.0f)); }

    Run beginBlock (float seconds, const ModulationBlock& modulation)
    {
        const ModulatedRange range (depths.next (modulation, fullDepthSeconds), 0.005f, longestDelaySeconds);

        // So the time swoops up from 0 whenever modulation sets in, which is part of the sound.
        if (! range.isActive())
            afterModulation.reset();

        return { seconds, range, beforeModulation, afterModulation };
    }

    void endBlock (const Run& run)
    {
        beforeModulation = run.beforeModulation;
        afterModulation = run.afterModulation;
    }

private:
    static constexpr double depthRampSeconds = 0.001;
    static constexpr float fullDepthSeconds = 0.6f;

    ModulationAmounts depths;
    OnePole<float> beforeModulation { 1.0f }, afterModulation { 0.5f };
};
} // namespace marvolen

#pragma once

#include "dsp/Curves.h"
#include "dsp/Ramp.h"
#include "dsp/StereoBlock.h"

namespace marvolen
{
/** The step that ends an effect: input times the dry gain, plus the wet signal times the wet and output gains.

    The dry gain glides over a number of blocks; the wet side reaches a new gain across the next block.
*/
class DryWetOutput
{
public:
    /** The gains before any control is set, and the gain that the wet side sets out from then and after a reset. */
    struct Start
    {
        float dry, wet, wetRampFrom;
    };

    static constexpr Start halfWet { 0.707f, 0.707f, 0.707f };
    static constexpr Start fullyWet { 0.0f, 1.0f, 1.0f };
    static constexpr Start fadingIn { 0.0f, 1.0f, 0.0f };

    explicit DryWetOutput (Start start = fullyWet)
        : wetGain (start.wet), firstWetGain (start.wetRampFrom), reachedWetGain (start.wetRampFrom)
    {
        setSampleRate (defaultSampleRate);
        dryGain.setTarget (start.dry);
    }

    void setSampleRate (float sampleRate) { dryGain.prepare (sampleRate, gainRampSeconds); }

    /** Roughly equal power: both gains are 0.75 at the centre. */
    void setDryWet (float mix) { setGains (approxSqrt (1.0f - mix), approxSqrt (mix)); }
    void setLinearDryWet (float mix) { setGains (1.0f - mix, mix); }

    /** Lifts the wet side by 0 to rangeDb decibels. */
    void setGainKnob (float knob, float rangeDb = 12.0f) { outputGain = decibelsToGain (rangeDb * knob); }

    void reset (float mix)
    {
        outputGain = 1.0f;
        reachedWetGain = firstWetGain;
        setDryWet (mix);
    }

    /** Mixes one block in place. wetFrame (Stereo input) is called for each frame in turn and gives its wet signal. */
    template <typename WetFrame>
    void process (StereoBlock block, WetFrame&& wetFrame)
    {
        const float dry = dryGain.next();
        const float start = reachedWetGain;
        reachedWetGain = wetGain * outputGain;
        const float change = reachedWetGain - start;
        const auto length = static_cast<float> (block.numSamples);

        // Each gain is worked out afresh, not summed step by step, and in this order: presets are voiced on it.
        for (int i = 0; i < block.numSamples; ++i)
        {
            const Stereo input = block.frame (i);
            block.setFrame (i, input * dry + wetFrame (input) * (start + static_cast<float> (i) * change / length));
        }
    }

    /** Keeps the dry gain gliding through a block that is not processed. */
    void skipBlock() { dryGain.next(); }

private:
    void setGains (float dry, float wet)
    {
        dryGain.setTarget (dry);
        wetGain = wet;
    }

    Ramp dryGain;
    float wetGain;
    float outputGain = 1.0f;
    float firstWetGain;
    float reachedWetGain;
};
} // namespace marvolen

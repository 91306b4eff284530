#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"
#include "fx/common/LfoPhasor.h"

namespace marvolen
{
/** Modulation depths glide far more slowly than other settings. */
inline constexpr double depthRampSeconds = 0.01;

/** The frame of an effect that an LFO moves: the LFO, its stereo width and the dry/wet output.

    An effect handles its own controls and its own reset, and leaves the rest to the same functions of the frame.
*/
class ModulatedEffect : public ZuFxLib_FxProcBase
{
public:
    /** The usual places: rate on knob 1, gain on knob 4, dry/wet on knob 5 and width on button 1. */
    void setParameter (FxControl control, float value) override;

    /** The LFO runs on from where it is. */
    void reset() override;

protected:
    struct Setup
    {
        float slowestHz, fastestHz;
        DryWetOutput::Start start;
        float defaultMix;
        bool wideByDefault = false;
    };

    explicit ModulatedEffect (const Setup& effectSetup);

    /** Sizes the lines, tunes the filters and sets the ramps' lengths. An effect's constructor calls it too. */
    virtual void prepareOwnState (float rate) = 0;

    /** Mixes one block. wetFrame (Stereo input, Stereo lfoPhase) gives the wet signal of each frame in turn. */
    template <typename WetFrame>
    void render (StereoBlock block, WetFrame&& wetFrame)
    {
        auto phasor = lfo;
        output.process (block, [&] (Stereo input) { return wetFrame (input, phasor.next()); });
        lfo = phasor;
    }

    FxLib_LfoPhasor lfo;
    DryWetOutput output;

private:
    void sampleRateChanged() final;
    void setRateKnob (float knob);

    Setup setup;
    float rateHz = 0.0f;
};
} // namespace marvolen

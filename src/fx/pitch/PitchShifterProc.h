#pragma once

#include "dsp/DelayRing.h"
#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"
#include "fx/common/LfoPhasor.h"

namespace marvolen
{
/** Shifts the pitch with two taps a channel that sweep a delay line, each faded out where it jumps back.

    All its timing is in samples, whatever the rate: the ratios come out the same, and presets rely on the grain.
*/
class ZuFxLib_PitchShifterProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_PitchShifterProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Keeps where the taps are: they follow the sweep, not the signal. */
    void clearNow() override;

private:
    /** The positions of two taps, half a sweep apart. They run backwards at a negative frequency. */
    class FxLib_DualPhasor
    {
    public:
        FxLib_DualPhasor() { phasor.setWide (true); }

        void setFrequency (float hz);
        Stereo next();

    private:
        FxLib_LfoPhasor phasor;
        bool forwards = true;
    };

    struct Settings
    {
        float shift = 0.0f;
        float rightFactor = 1.0f;
        bool detune = false;
        bool down = false;
    };

    void sampleRateChanged() override;
    void aimVoices();

    Settings settings;
    Ramp leftSweepHz, rightSweepHz;
    FxLib_DualPhasor leftVoice, rightVoice;
    DelayRing leftRing, rightRing;
    Lanes tapStates {};
    DryWetOutput output;
};
} // namespace marvolen

#pragma once

#include "delay/parts/FeedbackControls.h"
#include "dsp/Saturators.h"

namespace marvolen
{
/** The way from a pair of taps back into their lines: amount, dip, low cut, high cut, soft clip and cross feedback.

    A loop works on the Run that beginBlock gives it, so that the state stays in registers, and hands it back.
*/
class FeedbackPath
{
public:
    struct Run
    {
        /** What the lines receive for this sample: their input, and at most 1.1 of feedback on top of it. */
        Stereo feed (int index, Stereo input, Stereo taps, float amountScale = 1.0f)
        {
            Stereo signal = amount.at (index) * amountScale * taps * dipGain;
            signal -= onePoleStep (lowCutState, signal, lowCut);
            signal = padeTanh (onePoleStep (highCutState, signal, highCut));
            return signal * straightGain + input + swapSides (signal) * crossGain;
        }

        FeedbackAmount amount;
        Stereo dipGain, lowCut, highCut, straightGain, crossGain;
        Stereo lowCutState, highCutState;
    };

    explicit FeedbackPath (float amountAtFullKnob = 1.1f);

    void prepare (float sampleRate);
    void reset() { lowCutState = highCutState = Stereo {}; }

    /** Takes the feedback parameters of Marvolen_DelayModeBase. */
    void setParameter (int number, float value);
    void dipTo (float gain) { dip.dipTo (gain); }

    Run beginBlock (const ModulationBlock& modulation)
    {
        const float amount = amountRamp.next();
        const float cross = crossRamp.next();

        // What crosses over is scaled by the amount a second time.
        return { .amount = amountModulation.next (amount, modulation),
                 .dipGain = allLanes (dip.next()),
                 .lowCut = allLanes (lowCut.next()),
                 .highCut = allLanes (highCut.next()),
                 .straightGain = allLanes (1.0f - cross),
                 .crossGain = allLanes (cross * amount),
                 .lowCutState = lowCutState,
                 .highCutState = highCutState };
    }

    void endBlock (const Run& run)
    {
        lowCutState = run.lowCutState;
        highCutState = run.highCutState;
    }

private:
    float maxAmount;
    Ramp amountRamp, crossRamp;
    FeedbackModulation amountModulation;
    FeedbackDip dip;
    RampedCutoff lowCut, highCut;
    Stereo lowCutState {}, highCutState {};
};
} // namespace marvolen

/*
 * Turns the feedback knobs into targets, which beginBlock steps once a block into a Run, whose
 * feed then does the work for each sample. Preparing for a new rate also clears the filters'
 * memory.
 */
#include "delay/parts/FeedbackPath.h"

#include "delay/DelayModeBase.h"

namespace marvolen
{
FeedbackPath::FeedbackPath (float amountAtFullKnob) : maxAmount (amountAtFullKnob)
{
    prepare (defaultSampleRate);
    // Goes in as it is, without feedbackCurve or maxAmount.
    amountRamp.setTarget (0.5f);
    lowCut.setTarget (20.0f);
    // Higher than the knob reaches, which ends at 17000 Hz.
    highCut.setTarget (18000.0f);
}

void FeedbackPath::prepare (float sampleRate)
{
    amountRamp.prepare (sampleRate, gainRampSeconds);
    crossRamp.prepare (sampleRate, gainRampSeconds);
    amountModulation.prepare (sampleRate);
    dip.prepare (sampleRate);
    lowCut.prepare (sampleRate, sampleRate);
    highCut.prepare (sampleRate, sampleRate);
    reset();
}

void FeedbackPath::setParameter (int number, float value)
{
    using enum Marvolen_DelayModeBase::Parameter;

    switch (number)
    {
        // With a maximum of 1.1, a knob at 0.5 gives about 0.68.
        case feedback: return amountRamp.setTarget (feedbackCurve (value) * maxAmount);
        case feedbackMod1:
        case feedbackMod2: return amountModulation.setDepth (number - feedbackMod1, value);
        case crossFeedback: return crossRamp.setTarget (value);
        // A knob at 0.5 gives a low cut of about 656 Hz, and a high cut of about 3352 Hz.
        case feedbackLowCut: return lowCut.setTarget (amountCurve (value) * 3480.0f + 20.0f);
        case feedbackHighCut: return highCut.setTarget (amountCurve (value) * 16700.0f + 300.0f);
        default: return;
    }
}
} // namespace marvolen

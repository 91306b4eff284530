/*
 * Sends the input plus the last frame's feedback through three allpasses in series, whose
 * frequencies follow the LFO. The allpasses only turn the phase, so the notches appear where the
 * result is mixed with the dry signal. Everything that changes from frame to frame sits in one
 * Loop, which processFx copies, runs and stores back. Feedback and depth are fixed for a block,
 * and tuning is renewed every ninth frame.
 */
#include "fx/modulation/PhaserProc.h"

#include "dsp/DelayRing.h"
#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
constexpr int refreshInterval = 9;
constexpr float makeUpGain = 1.1f;

Stereo sweptHz (float lowestHz, float highestHz, Stereo position)
{
    // Linear in Hz: for 33 to 3300 Hz, position 0.5 gives 1666.5 Hz.
    return lowestHz + (highestHz - lowestHz) * position;
}
} // namespace

inline void ZuFxLib_PhaserProc::FxLib_FirstOrderAllpass::setFrequency (Stereo hz, float samplePeriod)
{
    const Stereo tangent = tanApprox (3.1415927f * hz * samplePeriod);
    frequency = hz;
    // At a quarter of the sample rate the tangent is 1 and the coefficient 0. Low frequencies
    // bring it close to -1: 60 Hz at 48000 Hz gives about -0.992.
    coefficient = (tangent - 1.0f) / (tangent + 1.0f);
}

void ZuFxLib_PhaserProc::FxLib_FirstOrderAllpass::setSamplePeriod (float samplePeriod)
{
    // The coefficient depends on the sample period, so it is worked out again for the kept
    // frequency. Otherwise the stage would be mistuned until the next refresh.
    setFrequency (frequency, samplePeriod);
    clear();
}

inline Stereo ZuFxLib_PhaserProc::FxLib_FirstOrderAllpass::process (Stereo input)
{
    const Stereo turned = allpassStep (lastOutput, input, lastInput, coefficient);
    // Stored only after the step has used the previous input. The small offset keeps the state out
    // of the slow denormal range when the input falls silent.
    lastInput = input + antiDenormal;
    return turned;
}

ZuFxLib_PhaserProc::ZuFxLib_PhaserProc()
    : ModulatedEffect ({ .slowestHz = 0.05f, .fastestHz = 20.0f, .start = DryWetOutput::halfWet, .defaultMix = 0.5f })
{
    prepareOwnState (getSampleRate());
    depthRamp.setTarget (0.5f);
    feedbackRamp.setTarget (0.5f);
}

void ZuFxLib_PhaserProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, depthRampSeconds);
    feedbackRamp.prepare (rate, gainRampSeconds);

    // What is fed back, and the count towards the next retuning, carry on.
    for (auto* stage : { &state.low, &state.middle, &state.high })
        stage->setSamplePeriod (1.0f / rate);

    state.feedbackLowCut.setSampleRate (rate);
}

void ZuFxLib_PhaserProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return depthRamp.setTarget (amountCurve (value));
        // For a curve between -1 and 1 the gain runs from -0.77 to 0.97, so its size stays below
        // 1.
        case FxControl::knob3: return feedbackRamp.setTarget (0.1f + 0.87f * mirroredAmountCurve (value));
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_PhaserProc::reset()
{
    clearNow();
    setParameter (FxControl::knob2, 0.5f);
    setParameter (FxControl::knob3, 0.5f);
    ModulatedEffect::reset();
}

void ZuFxLib_PhaserProc::clearNow()
{
    for (auto* stage : { &state.low, &state.middle, &state.high })
        stage->clear();

    state.feedbackLowCut.reset();
    state.fedBack = Stereo {};
}

void ZuFxLib_PhaserProc::processFx (StereoBlock block)
{
    const float feedback = feedbackRamp.next();
    const float depth = depthRamp.next();
    const float samplePeriod = 1.0f / getSampleRate();
    auto loop = state;

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        // A count of 0 retunes on the very first frame, before the stages are used. Later the
        // count carries over between blocks, so short blocks don't retune more often.
        if (--loop.samplesUntilRefresh <= 0)
        {
            // Depth lowers only the top of the sweep: at 0.5 the low stage moves between 33 and
            // 1666.5 Hz.
            const Stereo position = squaredTriangle (phase) * depth;
            loop.low.setFrequency (sweptHz (33.0f, 3300.0f, position), samplePeriod);
            loop.middle.setFrequency (sweptHz (48.0f, 4800.0f, position), samplePeriod);
            loop.high.setFrequency (sweptHz (98.0f, 9800.0f, position), samplePeriod);
            loop.samplesUntilRefresh = refreshInterval;
        }

        const Stereo turned = loop.high.process (loop.middle.process (loop.low.process (input + loop.fedBack)));
        // Used by the next frame, which gives the loop the one-frame delay it needs to be
        // computable. The low cut comes last, so it also removes any constant offset the saturator
        // passes on.
        loop.fedBack = loop.feedbackLowCut.process (FxLib_softSaturate (turned * feedback + antiDenormal));
        return turned * makeUpGain;
    };

    render (block, wetFrame);
    state = loop;
}
} // namespace marvolen

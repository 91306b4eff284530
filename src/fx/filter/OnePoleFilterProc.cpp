/*
 * Passes each frame through a high-pass, then a low-pass, then two gain factors. Knob changes only
 * set targets; processFx moves towards them once per block, so the gain and volume are constant
 * within a block. The filters run as local copies whose state is stored back afterwards.
 */
#include "fx/filter/OnePoleFilterProc.h"

namespace marvolen
{
namespace
{
constexpr float lowestCutHz = 20.0f;
constexpr float highestCutHz = 18000.0f;
constexpr float maxGainDb = 12.0f;
} // namespace

ZuFxLib_OnePoleFilterProc::ZuFxLib_OnePoleFilterProc()
{
    sampleRateChanged();
    aimAtDefaults();
}

void ZuFxLib_OnePoleFilterProc::sampleRateChanged()
{
    lowCut.setSampleRate (getSampleRate());
    highCut.setSampleRate (getSampleRate());
    gainRamp.prepare (getSampleRate(), gainRampSeconds);
    volumeRamp.prepare (getSampleRate(), gainRampSeconds);
}

void ZuFxLib_OnePoleFilterProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: return lowCut.glideTo (logCurve (value, lowestCutHz, 5000.0f));
        case FxControl::knob2: return highCut.glideTo (logCurve (value, 100.0f, highestCutHz));
        // Values from 0 to 1 give 0 to 12 dB, which is a gain of 1 to about 3.98. This knob only
        // boosts; knob 4 is a plain linear factor.
        case FxControl::knob3: return gainRamp.setTarget (decibelsToGain (maxGainDb * value));
        case FxControl::knob4: return volumeRamp.setTarget (value);
        default: return;
    }
}

void ZuFxLib_OnePoleFilterProc::aimAtDefaults()
{
    lowCut.glideTo (lowestCutHz);
    highCut.glideTo (highestCutHz);
    gainRamp.setTarget (1.0f);
    volumeRamp.setTarget (1.0f);
}

void ZuFxLib_OnePoleFilterProc::reset()
{
    // The targets have to be set first: the preparation that follows ends the glides at the
    // targets it finds, so in the other order the defaults would be approached by a glide.
    aimAtDefaults();
    sampleRateChanged(); // ends the glides and clears the filters
}

void ZuFxLib_OnePoleFilterProc::clearNow()
{
    lowCut.reset();
    highCut.reset();
}

void ZuFxLib_OnePoleFilterProc::processFx (StereoBlock block)
{
    const float gain = gainRamp.next();
    const float volume = volumeRamp.next();
    auto low = lowCut.nextBlock();
    auto high = highCut.nextBlock();

    for (int i = 0; i < block.numSamples; ++i)
        block.setFrame (i, high.lowpass (low.highpass (block.frame (i))) * gain * volume);

    // Without this the next block would filter on from the state before this one, and would click
    // at the boundary.
    lowCut = low;
    highCut = high;
}
} // namespace marvolen

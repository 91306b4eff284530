/*
 * Splits the halved input with a one-pole low-pass, taking what is left over as the high side. The
 * two sides get opposite gains, and the other half of the input is added unfiltered. Both glides
 * move once per block, and their coefficients are recomputed only while they do.
 */
#include "engine/post_filters/PostFilterTilt.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"

namespace marvolen
{
namespace
{
constexpr float tiltRangeDb = 12.0f;

/** 6 / ln 2, so that 6 dB are exactly a factor of two. */
constexpr float decibelsPerNeper = 8.65617f;
} // namespace

void PostFilterTilt::TiltCore::setCrossover (float hz, float sampleRate)
{
    const float omega = 2.0f * 3.1415927f * hz;
    const float norm = 1.0f / (3.0f * sampleRate + omega);

    // a0 and b1 add up to 1, so the low-pass passes a steady level unchanged.
    a0 = 2.0f * omega * norm;
    b1 = (3.0f * sampleRate - omega) * norm;
}

void PostFilterTilt::TiltCore::setTilt (float knob)
{
    // Knob 1 gives 6 dB: the low gain is 0.5 and the high gain 2. With the unfiltered half added,
    // the lows end at 0.75 and the highs at 1.5 times the input.
    const float decibels = tiltRangeDb * (knob - 0.5f);

    lowGain = std::exp (-decibels / decibelsPerNeper);
    highGain = std::exp (decibels / decibelsPerNeper);
}

inline Stereo PostFilterTilt::TiltCore::process (Stereo input)
{
    const Stereo half = input * 0.5f;

    lowpass = b1 * lowpass + a0 * half + antiDenormal;
    // At knob 0.5 both gains are 1, the low-pass cancels out and the halves add up to the input.
    return lowGain * lowpass + half + highGain * (half - lowpass);
}

PostFilterTilt::PostFilterTilt()
{
    crossoverHz.jumpTo (3500.0f);
    tilt.jumpTo (0.5f);
    setSampleRate (defaultSampleRate);
}

void PostFilterTilt::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    crossoverHz.prepare (sampleRate, gainRampSeconds);
    tilt.prepare (sampleRate, gainRampSeconds);

    // process() skips resting glides, so both settings are applied here, which also gives a new
    // filter its first coefficients.
    core.setCrossover (crossoverHz.getTarget(), sampleRate);
    core.setTilt (tilt.getTarget());
}

void PostFilterTilt::setParameter (ParamId id, float value)
{
    if (id == "postfilter_tilt_tilt"_id)
        tilt.setTarget (value);
    else if (id == "postfilter_tilt_crossfreq"_id)
        crossoverHz.setTarget (logCurve (value, 100.0f, 12000.0f));
}

void PostFilterTilt::process (StereoBlock block, const ModulationBlock&)
{
    if (crossoverHz.isMoving())
        core.setCrossover (crossoverHz.next(), sampleRate);

    if (tilt.isMoving())
        core.setTilt (tilt.next());

    // The low-pass state advances in the copy and has to be stored again after the loop.
    auto local = core;

    for (int i = 0; i < block.numSamples; ++i)
        block.setFrame (i, local.process (block.frame (i)));

    core = local;
}
} // namespace marvolen

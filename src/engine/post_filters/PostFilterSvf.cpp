/*
 * Solves a state-variable filter for each frame and mixes its low-pass, band-pass and high-pass
 * outputs by the morph position. process() moves the damping and morph glides once per block, then
 * picks a path by whether the cutoff is being modulated. Without modulation one cutoff serves the
 * whole block; with it the block is cut into stretches, each with its own. Both paths run the same
 * core and so continue from the same states.
 */
#include "engine/post_filters/PostFilterSvf.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"

namespace marvolen
{
namespace
{
constexpr float minDamping = 0.005f;
constexpr float cutoffAmountExponent = 3.0f;

float morphWeight (float share)
{
    // A share of 0 gives exactly 0 and never reaches the approximate root; the clip keeps the
    // approximation from passing 1.
    return share > 0.0f ? clip (approxSqrt (share), 0.0f, 1.0f) : 0.0f;
}
} // namespace

void PostFilterSvf::SvfCore::setMorph (float morph)
{
    // Each half fades between two neighbours by square roots. Morph 0.25 gives a share of 0.5, so
    // low and band both get about 0.71 and high gets 0; morph 0.5 is pure band-pass and 1 pure
    // high-pass.
    const bool isLowHalf = morph < 0.5f;
    const float share = 2.0f * (isLowHalf ? morph : morph - 0.5f);

    lowMix = isLowHalf ? morphWeight (1.0f - share) : 0.0f;
    bandMix = morphWeight (isLowHalf ? share : 1.0f - share);
    highMix = isLowHalf ? 0.0f : morphWeight (share);
}

void PostFilterSvf::SvfCore::process (StereoBlock block, int start, int end)
{
    auto local = *this;
    // The high-pass depends on outputs of the same sample. Solving that loop in advance gives
    // these two terms, which hold for the whole stretch because g and damping do not change within
    // it.
    const float feedback = 2.0f * damping + g;
    const float denominator = 1.0f + 2.0f * damping * g + g * g;

    for (int i = start; i < end; ++i)
    {
        const Stereo highpass = (block.frame (i) - feedback * local.s1 - local.s2) / denominator;
        const Stereo bandpass = local.g * highpass + local.s1;
        const Stereo lowpass = local.g * bandpass + local.s2;

        local.s1 = local.g * highpass + bandpass + antiDenormal;
        local.s2 = local.g * bandpass + lowpass + antiDenormal;
        block.setFrame (i, local.lowMix * lowpass + local.bandMix * bandpass + local.highMix * highpass);
    }

    // Only the states change in the loop, so only they are copied back.
    s1 = local.s1;
    s2 = local.s2;
}

PostFilterSvf::PostFilterSvf()
{
    cutoffHz.jumpTo (4000.0f);
    damping.jumpTo (1.0f);
    // Comes last because it derives the first coefficients from the targets set above.
    setSampleRate (defaultSampleRate);
}

void PostFilterSvf::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    sweep.setSampleRate (sampleRate);
    cutoffAmounts.prepare (sampleRate);

    for (auto* ramp : { &cutoffHz, &damping, &morph })
        ramp->prepare (sampleRate, gainRampSeconds);

    // A resting cutoff or morph is not recomputed by process(), so both are brought up to date
    // here. Damping needs no such call, since each block reads it.
    setCutoff (cutoffHz.getTarget());
    core.setMorph (morph.getTarget());
}

void PostFilterSvf::setParameter (ParamId id, float value)
{
    switch (id)
    {
        case "postfilter_svf_cf"_id: return cutoffHz.setTarget (logCurve (value, 50.0f, 18000.0f));
        case "postfilter_svf_cfmod1"_id:
            return cutoffAmounts.setTarget (0, bipolarPowerCurve (value, cutoffAmountExponent));
        case "postfilter_svf_cfmod2"_id:
            return cutoffAmounts.setTarget (1, bipolarPowerCurve (value, cutoffAmountExponent));
        // 0 gives a damping of 1, 0.25 gives 0.5, and 1 would give 0 but is held at 0.005, so some
        // damping remains.
        case "postfilter_svf_reso"_id: return damping.setTarget (clip (1.0f - std::sqrt (value), minDamping, 1.0f));
        case "postfilter_svf_morph"_id: return morph.setTarget (value);
        default: return;
    }
}

void PostFilterSvf::setCutoff (float hz)
{
    const float samplePeriod = 1.0f / sampleRate;
    // The last two factors cancel out, leaving the tangent of pi * hz / sampleRate: 4000 Hz at
    // 48000 gives about 0.27.
    core.g = tanApprox (hz * 6.283185f * samplePeriod * 0.5f) * (2.0f * sampleRate) * (samplePeriod * 0.5f);
}

void PostFilterSvf::process (StereoBlock block, const ModulationBlock& modulation)
{
    const auto cutoffSum = cutoffAmounts.next (modulation);
    core.damping = damping.next();

    if (morph.isMoving())
        core.setMorph (morph.next());

    if (cutoffSum.isActive())
        processModulated (block, cutoffSum);
    else
        processFixed (block);

    // Set after the paths have run, because processFixed() needs to know about the block before.
    wasModulated = cutoffSum.isActive();
}

void PostFilterSvf::processFixed (StereoBlock block)
{
    // After a modulated block g still holds the last swept cutoff, so it is set once more even if
    // the knob is at rest.
    if (cutoffHz.isMoving() || wasModulated)
        setCutoff (cutoffHz.next());

    core.process (block, 0, block.numSamples);
}

void PostFilterSvf::processModulated (StereoBlock block, const ModulationSum& cutoffSum)
{
    // Here the knob's glide steps with every refresh, not with every block.
    refreshes.forEachStretch (
        block.numSamples,
        [&] (int start)
        { setCutoff (sweep.updateModulatedCutoff (cutoffHz.next(), clip (cutoffSum[start], -1.0f, 1.0f))); },
        [&] (int start, int end) { core.process (block, start, end); });
}
} // namespace marvolen

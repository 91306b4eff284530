/*
 * Runs each frame through three state-variable sections in series, low, mid and high. Once per
 * block startBlock() moves the glides and derives the coefficients, which then stay fixed for all
 * samples of that block. A section adds a scaled copy of its band output to its input, so the
 * scale alone decides between boost and cut.
 */
#include "engine/post_filters/PostFilter3BandEq.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"

namespace marvolen
{
namespace
{
constexpr float quality = 0.707f;
constexpr float maxGainDb = 24.0f;

float gainDb (float knob)
{
    // Knob 0 gives -24 dB, 0.5 gives 0 dB and 1 gives +24 dB.
    return 2.0f * maxGainDb * knob - maxGainDb;
}
} // namespace

EqBandFilter::EqBandFilter (Type bandType) : type (bandType)
{
    frequencyHz.jumpTo (4000.0f);
    setSampleRate (defaultSampleRate);
    // Set after setSampleRate(), which ends glides at their target, so a new band starts by
    // gliding from 4000 to 8000 Hz.
    frequencyHz.setTarget (8000.0f);
}

void EqBandFilter::setSampleRate (float sampleRate)
{
    samplePeriod = 1.0f / sampleRate;
    frequencyHz.prepare (sampleRate, gainRampSeconds);
    // The gain glides for the same number of blocks at every rate.
    gainExponent.prepare (defaultSampleRate, gainRampSeconds);
    // The coefficients depend on the sample period. With the glides at rest, only this flag makes
    // startBlock() work them out again.
    dirty = true;
}

void EqBandFilter::startBlock()
{
    if (! (dirty || frequencyHz.isMoving() || gainExponent.isMoving()))
        return;

    dirty = false;

    const float amplitude = std::pow (10.0f, gainExponent.next());
    const float k = 1.0f / (type == Type::mid ? quality * amplitude : quality);
    float g = tanApprox (3.1415927f * frequencyHz.next() * samplePeriod);

    // At +24 dB the root is about 2, which moves the low band's centre roughly an octave down and
    // the high band's an octave up. A cut moves them the other way.
    if (type == Type::low)
        g /= approxSqrt (amplitude);
    else if (type == Type::high)
        g *= approxSqrt (amplitude);

    // The band output peaks at 1 / k, so k cancels at the centre. At +24 dB amplitude is 3.98: the
    // mid band gains its square, 15.8, the others 3.98. At 0 dB the mix is 0 and the input passes
    // unchanged.
    bandMix = allLanes (k * ((type == Type::mid ? amplitude * amplitude : amplitude) - 1.0f));
    a1 = allLanes (1.0f / (1.0f + g * (g + k)));
    a2 = g * a1;
    a3 = g * a2;
}

inline Stereo EqBandFilter::process (Stereo input)
{
    const Stereo difference = input - ic2;
    const Stereo bandpass = a1 * ic1 + a2 * difference;
    const Stereo lowpass = ic2 + a2 * ic1 + a3 * difference;

    ic1 = 2.0f * bandpass - ic1 + antiDenormal;
    ic2 = 2.0f * lowpass - ic2 + antiDenormal;
    return input + bandMix * bandpass;
}

void PostFilter3BandEq::setSampleRate (float sampleRate)
{
    for (auto* band : { &low, &mid, &high })
        band->setSampleRate (sampleRate);
}

void PostFilter3BandEq::setParameter (ParamId id, float value)
{
    switch (id)
    {
        case "postfilter_threeband_lowgain"_id: return low.setGain (gainDb (value));
        case "postfilter_threeband_lowfreq"_id: return low.setFrequency (logCurve (value, 30.0f, 400.0f));
        case "postfilter_threeband_midgain"_id: return mid.setGain (gainDb (value));
        case "postfilter_threeband_midfreq"_id: return mid.setFrequency (logCurve (value, 200.0f, 5000.0f));
        case "postfilter_threeband_highgain"_id: return high.setGain (gainDb (value));
        case "postfilter_threeband_highfreq"_id: return high.setFrequency (logCurve (value, 2500.0f, 12000.0f));
        default: return;
    }
}

void PostFilter3BandEq::process (StereoBlock block, const ModulationBlock&)
{
    for (auto* band : { &low, &mid, &high })
        band->startBlock();

    // The copies carry the filter states through the loop and must be written back, or the next
    // block would start from old states. They are taken after startBlock(), which sets the
    // coefficients.
    auto lowBand = low, midBand = mid, highBand = high;

    for (int i = 0; i < block.numSamples; ++i)
        block.setFrame (i, highBand.process (midBand.process (lowBand.process (block.frame (i)))));

    low = lowBand;
    mid = midBand;
    high = highBand;
}
} // namespace marvolen

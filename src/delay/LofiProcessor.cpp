#include "delay/LofiProcessor.h"

#include "dsp/LaneMath.h"

#include <cmath>

namespace marvolen
{
namespace
{
constexpr double depthRampSeconds = 0.004;
constexpr float envelopeFloor = 0.00398107f; // -48 dB

/** A sudden sample is divided by an envelope as low as the floor, and the quotient has to stay finite. */
constexpr float inputLimit = 1.0e12f;

constexpr int mostBits = 16;
constexpr int stepsPerBit = 32;

const auto powersOfTwo = []
{
    std::array<double, mostBits * stepsPerBit + 1> powers;

    for (std::size_t i = 0; i < powers.size(); ++i)
        powers[i] = std::exp2 (static_cast<double> (i) / stepsPerBit);

    return powers;
}();

/** 2^bits, good to the last place of a float and several times quicker than pow: a table, then a short series. */
float levelsForBits (float bits)
{
    constexpr double lnOfStep = 0.6931471805599453 / stepsPerBit;

    const double steps = static_cast<double> (bits) * stepsPerBit;
    const int index = static_cast<int> (steps);
    const double x = (steps - index) * lnOfStep;
    const double series = 1.0 + x + x * x * (0.5 + x * (1.0 / 6.0 + x * (1.0 / 24.0)));
    return static_cast<float> (powersOfTwo[static_cast<std::size_t> (index)] * series);
}

/** A grid that runs from -1 in steps of 1 / levels. The levels need not be whole, so 0 may lie off it. */
struct Quantiser
{
    explicit Quantiser (float bitDepth) : levels (levelsForBits (14.0f * bitDepth + 2.0f)), step (1.0f / levels) {}
    Stereo process (Stereo input) const { return roundedAtAnySize ((input + 1.0f) * levels) * step - 1.0f; }

    float levels, step;
};
} // namespace

LofiProcessor::LofiProcessor()
{
    setSampleRate (defaultSampleRate);
}

void LofiProcessor::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    envelopeFilter.setSampleRate (sampleRate);
    bitModDepths.prepare (sampleRate, depthRampSeconds);
    resampleModDepths.prepare (sampleRate, depthRampSeconds);
    reset();
}

void LofiProcessor::setBitDepth (float knob)
{
    bitDepth = clip (1.0f - std::sqrt (knob), 0.0f, 1.0f);
}

void LofiProcessor::setDownSample (float knob)
{
    holdAmount = std::pow (knob, 0.4f);
}

[[gnu::flatten]] void LofiProcessor::process (StereoBlock block, const ModulationBlock& modulation)
{
    const auto bitSum = bitModDepths.next (modulation);
    const auto holdSum = resampleModDepths.next (modulation);
    const bool bitsMove = bitSum.isActive();
    const bool holdMoves = holdSum.isActive();

    // The rate and its reciprocal do not quite cancel, and that decides which samples are held.
    const auto holdStepFor = [rate = sampleRate, period = 1.0f / sampleRate] (float amount)
    { return (1.0f - 0.99f * amount) * rate * period; };

    Quantiser quantiser (bitDepth);
    float holdStep = holdStepFor (holdAmount);
    auto follower = envelopeFilter;
    auto level = envelope;
    auto hold = reducer;

    for (int i = 0; i < block.numSamples; ++i)
    {
        if (bitsMove)
            quantiser = Quantiser (clip (bitDepth + bitSum[i], 0.0f, 1.0f));

        if (holdMoves)
            holdStep = holdStepFor (clip (holdAmount + holdSum[i], 0.0f, 1.0f));

        // The envelope follows its own quotient, so it settles at the square root of the signal's level. A frame
        // leaves at the envelope that divided it, not the one it has just raised: after silence that is far larger.
        const NormalisedFrame normalised { clip (block.frame (i), -inputLimit, inputLimit) / level, level };
        level = _mm_max_ps (follower.lowpass (magnitude (normalised.value)), allLanes (envelopeFloor));

        const NormalisedFrame held = hold.process (normalised, holdStep);
        block.setFrame (i, quantiser.process (held.value) * held.envelope);
    }

    envelopeFilter = follower;
    envelope = level;
    reducer = hold;
}
} // namespace marvolen

#include "delay/VowelFilter.h"

#include "dsp/Curves.h"

namespace marvolen
{
namespace
{
constexpr Lanes formantTableHz[] = {
    { 700, 1200, 2600 }, { 530, 1500, 2500 }, { 375, 1810, 2500 }, { 350, 640, 2550 }, { 500, 1200, 2675 },
};

constexpr float lastVowel = 4.0f;

/** Full modulation moves five vowels on, but the wrap is four: it passes over the last vowel. */
int modulatedVowel (int baseVowel, float modulation)
{
    float vowel = static_cast<float> (baseVowel) + 5.0f * clip (modulation, -1.0f, 1.0f);

    while (vowel > lastVowel)
        vowel -= lastVowel;

    while (vowel < 0.0f)
        vowel += lastVowel;

    return static_cast<int> (vowel);
}
} // namespace

VowelFilter::VowelFilter()
{
    setSampleRate (defaultSampleRate);
}

void VowelFilter::setSampleRate (float sampleRate)
{
    modDepths.prepare (sampleRate, gainRampSeconds);
    glide.setSampleRate (sampleRate);
    bands.setSampleRate (sampleRate);

    // Near 0 Hz a band-pass integrates, and would blow up what it still held.
    bands.reset();
    refreshCountdown = 0;
}

void VowelFilter::setVowel (float value)
{
    baseVowel = static_cast<int> (clip (lastVowel - value, 0.0f, lastVowel));
}

void VowelFilter::setSmoothing (float knob)
{
    glide.setCutoff (7.0f - amountCurve (knob) * 6.6f);
}

void VowelFilter::beginBlock (const ModulationBlock& modulation, int numSamples)
{
    const auto sum = modDepths.next (modulation);
    const bool isModulated = sum.isActive() && numSamples > 0;
    formantsHz = formantTableHz[isModulated ? modulatedVowel (baseVowel, sum[numSamples - 1]) : baseVowel];
}
} // namespace marvolen

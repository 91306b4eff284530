/*
 * Wraps the inherited echo with one vowel filter per channel that rewrites the block in place,
 * either ahead of the base class's process or behind it. Numbers without a vowel case go on to the
 * base class, and a new rate or a reset reaches the base before the filters.
 */
#include "delay/FormantDelayUnit.h"

namespace marvolen
{
namespace
{
float vowelDepth (float knob)
{
    return bipolarPowerCurve (knob, 0.99f);
}
} // namespace

void ZuFormantDelayUnit::sampleRateChanged()
{
    ZuSimpleDelayUnit::sampleRateChanged();
    leftFilter.setSampleRate (getSampleRate());
    rightFilter.setSampleRate (getSampleRate());
}

void ZuFormantDelayUnit::reset()
{
    ZuSimpleDelayUnit::reset();
    leftFilter.reset();
    rightFilter.reset();
}

void ZuFormantDelayUnit::setParameter (int number, float value)
{
    switch (number)
    {
        case leftVowel: return leftFilter.setVowel (value);
        // The slot is the distance from the first modulation number, 15 - 14 = 1 for the second,
        // so the two must stay neighbours in the enum.
        case leftVowelMod1:
        case leftVowelMod2: return leftFilter.setModDepth (vowelDepth (value), number - leftVowelMod1);

        case rightVowel: return rightFilter.setVowel (value);
        case rightVowelMod1:
        case rightVowelMod2: return rightFilter.setModDepth (vowelDepth (value), number - rightVowelMod1);

        case vowelPost: vowelPre = ! isOn (value); return;

        case vowelSmoothing:
            leftFilter.setSmoothing (value);
            rightFilter.setSmoothing (value);
            return;

        default: return ZuSimpleDelayUnit::setParameter (number, value);
    }
}

void ZuFormantDelayUnit::process (StereoBlock block, const ModulationBlock& modulation)
{
    if (vowelPre)
        filterVowels (block, modulation);

    ZuSimpleDelayUnit::process (block, modulation);

    if (! vowelPre)
        filterVowels (block, modulation);
}

[[gnu::flatten]] void ZuFormantDelayUnit::filterVowels (StereoBlock block, const ModulationBlock& modulation)
{
    leftFilter.beginBlock (modulation, block.numSamples);
    rightFilter.beginBlock (modulation, block.numSamples);

    // Copied after beginBlock so that the copies hold this block's setup. Without the copy back
    // below, the next block would lose the filters' progress.
    auto left = leftFilter;
    auto right = rightFilter;

    for (int i = 0; i < block.numSamples; ++i)
    {
        block.left[i] = left.process (block.left[i]);
        block.right[i] = right.process (block.right[i]);
    }

    leftFilter = left;
    rightFilter = right;
}
} // namespace marvolen

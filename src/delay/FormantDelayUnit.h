#pragma once

#include "delay/SimpleDelayUnit.h"
#include "delay/VowelFilter.h"

namespace marvolen
{
/** The simple echo with a vowel on each side, before the lines or after them but never in the feedback. */
class ZuFormantDelayUnit final : public ZuSimpleDelayUnit
{
public:
    enum OwnParameter
    {
        leftVowel = firstOwnParameter,
        leftVowelMod1,
        leftVowelMod2,
        rightVowel,
        rightVowelMod1,
        rightVowelMod2,
        vowelPost,
        vowelSmoothing
    };

    void setParameter (int number, float value) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;
    void reset() override;

private:
    void sampleRateChanged() override;
    void filterVowels (StereoBlock block, const ModulationBlock& modulation);

    VowelFilter leftFilter, rightFilter;
    bool vowelPre = true;
};
} // namespace marvolen

#pragma once

#include "delay/LofiProcessor.h"
#include "delay/SimpleDelayUnit.h"

namespace marvolen
{
/** The simple echo with fewer bits and a lower rate, before the lines or after them but never in the feedback. */
class ZuLofiDelayUnit final : public ZuSimpleDelayUnit
{
public:
    enum OwnParameter
    {
        bitReduction = firstOwnParameter,
        bitMod1,
        bitMod2,
        downSample,
        downSampleMod1,
        downSampleMod2,
        lofiPost
    };

    void setParameter (int number, float value) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;
    void reset() override;

private:
    void sampleRateChanged() override;

    LofiProcessor lofiStage;
    bool lofiPre = true;
};
} // namespace marvolen

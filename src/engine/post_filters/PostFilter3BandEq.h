#pragma once

#include "engine/post_filters/PostFilterProcBase.h"

namespace marvolen
{
/** One peaking section: a state-variable filter whose band output is added to its input. */
class EqBandFilter
{
public:
    /** The low and the high band peak too, by half the decibels, and move their centre with the gain. */
    enum class Type
    {
        low,
        mid,
        high
    };

    explicit EqBandFilter (Type bandType);

    void setSampleRate (float sampleRate);
    void setFrequency (float hz) { frequencyHz.setTarget (hz); }
    void setGain (float decibels) { gainExponent.setTarget (decibels / 40.0f); }

    /** Takes this block's step of the glides. */
    void startBlock();
    Stereo process (Stereo input);

private:
    Type type;
    Ramp frequencyHz, gainExponent;
    float samplePeriod = 0.0f;
    bool dirty = true;

    Stereo a1 {}, a2 {}, a3 {}, bandMix {};
    Stereo ic1 {}, ic2 {};
};

/** Three peaking sections in series. */
class PostFilter3BandEq final : public PostFilterProcBase
{
public:
    void setSampleRate (float sampleRate) override;
    void setParameter (ParamId id, float value) override;
    void process (StereoBlock block, const ModulationBlock&) override;

private:
    EqBandFilter low { EqBandFilter::Type::low };
    EqBandFilter mid { EqBandFilter::Type::mid };
    EqBandFilter high { EqBandFilter::Type::high };
};
} // namespace marvolen

/*
 * Holds the compressor's settings in the form that the sample loop uses, along with the detector
 * level and gain that each channel carries from block to block.
 */
#pragma once

#include "dsp/Ramp.h"
#include "fx/FxProcBase.h"

namespace marvolen
{
/** A hard-knee peak compressor that treats each channel on its own. */
class ZuFxLib_ZuCompressorProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_ZuCompressorProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    void sampleRateChanged() override;
    void updateCoefficients();

    float threshold = 1.0f;
    float exponent = 0.0f; // 1 / ratio - 1
    // Kept beside the coefficients, which depend on the sample rate as well.
    float attackMs = 1.0f, releaseMs = 1.0f;
    float attackCoefficient = 0.0f, releaseCoefficient = 0.0f, detectorCoefficient = 0.0f;
    Ramp makeUpRamp;
    Stereo detectedLevel {}, smoothedGain {};
};
} // namespace marvolen

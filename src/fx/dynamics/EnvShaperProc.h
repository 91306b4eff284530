#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"

namespace marvolen
{
/** Boosts or cuts attacks and tails by the difference between followers of two speeds, then saturates.

    Four followers of the channels' sum run in one set of lanes: the first pair differs in how fast it rises, and
    shapes the attack; the second in how fast it falls, and shapes the sustain. Their speeds are set per sample,
    whatever the rate.
*/
class ZuFxLib_EnvShaperProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_EnvShaperProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    struct Setting
    {
        float knob = 0.0f;
        bool cuts = false;
    };

    void sampleRateChanged() override;
    void updateFollowers();

    Setting attack, sustain;
    Lanes riseCoefficients {}, fallFactors {};
    Lanes envelopeState {};
    Stereo toneState {};
    DryWetOutput output;
};
} // namespace marvolen

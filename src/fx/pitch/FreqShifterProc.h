#pragma once

#include "fx/common/LfoWavetable.h"
#include "fx/common/ModulatedEffect.h"

#include <vector>

namespace marvolen
{
/** Multiplies the phase-turned input by an oscillator of 10 to 200 Hz, and feeds the result back a block later.

    Only one path of a quadrature pair is heard, so both side bands sound: presets are voiced on that.
*/
class ZuFxLib_FreqShifterProc final : public ModulatedEffect
{
public:
    ZuFxLib_FreqShifterProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Keeps the oscillator, whose smoother follows the LFO, not the signal. */
    void clearNow() override;

private:
    /** A second-order allpass. Its coefficients are the same at every sample rate. */
    struct AllpassSection
    {
        Stereo process (Stereo input);
        void clear() { z1 = z2 = Stereo {}; }

        float a1, a2;
        Stereo z1 {}, z2 {};
    };

    void prepareOwnState (float rate) override;
    void growBuffers() override;

    bool isActive = false;
    Ramp feedbackRamp;
    AllpassSection firstSection { -1.94632f, 0.94657f };
    AllpassSection secondSection { -0.83774f, 0.06338f };
    FxLib_LfoWavetable oscillator;
    int samplesUntilRefresh = 0;
    std::vector<Stereo> feedbackBlock;
};
} // namespace marvolen

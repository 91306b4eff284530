#pragma once

#include "fx/echo/ButterworthLowpass.h"
#include "fx/echo/EchoLoop.h"
#include "fx/echo/EchoProc.h"

namespace marvolen
{
/** Four taps, a quarter of the delay time apart, in twelve patterns of levels or of pans. The last tap feeds back.

    Knobs: time, pattern, feedback, damping, level. Buttons: sync, pan patterns (which also cross the feedback).
*/
class ZuFxLib_MTapDelayProc final : public EchoProc
{
public:
    ZuFxLib_MTapDelayProc();

    void processFx (StereoBlock block) override;
    void clearNow() override;

private:
    void setOwnParameter (FxControl control, float value) override;
    void resetOwnState() override;
    void prepareOwnState (float rate) override;
    void updateTapGains();

    /** One side, with a tap in each lane. */
    struct TappedLine
    {
        Lanes nextGains();

        DelayRing ring;
        Lanes interpolators {};
        std::array<Ramp, 4> gains;
    };

    TappedLine left, right;
    ButterworthLowpass inputLowpass;
    FxLib_OnePoleTpt timeSmoother { 0.42f };
    EchoDcBlocker dcBlocker;
    Ramp dampingHz;
    Stereo dampingState {};
    int patternIndex = 0;
    bool panPatternsOn = false;
};
} // namespace marvolen

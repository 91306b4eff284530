#pragma once

#include "fx/echo/EchoLoop.h"
#include "fx/echo/EchoProc.h"
#include "fx/echo/Svf.h"

namespace marvolen
{
/** Two lines that feed each other, so that an echo bounces between the sides.

    Knobs: time, the right line's time as a ratio of it, feedback, band-pass centre, level. Buttons: sync, band-pass.
*/
class ZuFxLib_PingPongDelayProc final : public EchoProc
{
public:
    ZuFxLib_PingPongDelayProc();

    void processFx (StereoBlock block) override;
    void clearNow() override;

private:
    void setOwnParameter (FxControl control, float value) override;
    void resetOwnState() override;
    void prepareOwnState (float rate) override;

    EchoLoop loop;
    EchoDcBlocker dcBlocker;
    FxLib_Svf bandpass { 0.5f };
    Ramp rightTimeRatio, centreHz;
    bool bandpassOn = false;
};
} // namespace marvolen

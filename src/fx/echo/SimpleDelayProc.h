#pragma once

#include "fx/echo/EchoDamping.h"
#include "fx/echo/EchoLoop.h"
#include "fx/echo/EchoProc.h"

namespace marvolen
{
/** An echo with saturating feedback. Knobs: time, feedback, damping, pan, level. Button: sync. */
class ZuFxLib_SimpleDelayProc final : public EchoProc
{
public:
    ZuFxLib_SimpleDelayProc();

    void processFx (StereoBlock block) override;
    void clearNow() override;
    void requestClear() override { clearNow(); }

private:
    void setOwnParameter (FxControl control, float value) override;
    void resetOwnState() override;
    void prepareOwnState (float rate) override;

    EchoLoop loop;
    EchoDcBlocker dcBlocker;
    EchoDamping damping;
};
} // namespace marvolen

#pragma once

#include "fx/echo/EchoDamping.h"
#include "fx/echo/EchoLoop.h"
#include "fx/echo/EchoProc.h"
#include "fx/echo/SegmentReverser.h"

namespace marvolen
{
/** Echoes that play backwards, in segments as long as the delay time.

    Knobs: time, feedback, damping, stretch of the right side's time, level. Button: sync.
*/
class ZuFxLib_ReverseDelayProc final : public EchoProc
{
public:
    ZuFxLib_ReverseDelayProc();

    void processFx (StereoBlock block) override;
    void clearNow() override;

private:
    void setOwnParameter (FxControl control, float value) override;
    void resetOwnState() override;
    void prepareOwnState (float rate) override;

    SegmentReverser leftReverser, rightReverser;
    EchoLines lines;
    OnePoleLowpass timeSmoother { 0.3f };
    OnePoleHighpass lowCut { 40.0f };
    EchoDamping damping;
    Ramp rightStretch;
};
} // namespace marvolen

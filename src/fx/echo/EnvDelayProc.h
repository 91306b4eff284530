#pragma once

#include "fx/echo/EchoLoop.h"
#include "fx/echo/EchoProc.h"

#include <optional>

namespace marvolen
{
/** An echo whose time is bent by the loudness of the input.

    Knobs: time, envelope amount, feedback, pan, level. Buttons: sync, loudness shortens the time.
*/
class ZuFxLib_EnvDelayProc final : public EchoProc
{
public:
    ZuFxLib_EnvDelayProc();

    void processFx (StereoBlock block) override;
    void clearNow() override;

private:
    void setOwnParameter (FxControl control, float value) override;
    void resetOwnState() override;
    void prepareOwnState (float rate) override;

    EchoLoop loop;
    EchoDcBlocker dcBlocker;
    std::optional<float> unbentSeconds; // the last block's time before the loudness bent it
    bool bent = false;                  // the glide has followed the loudness since it last came to rest unbent
    float envelopeAmount = 0.5f;
    float polarity = 1.0f;
};
} // namespace marvolen

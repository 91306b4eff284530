#pragma once

#include "delay/DelayModeBase.h"
#include "delay/parts/DelayTime.h"
#include "delay/parts/FeedbackPath.h"
#include "delay/parts/LinePair.h"
#include "delay/parts/TimeOffset.h"

namespace marvolen
{
/** A stereo echo with ping-pong and a longer time on the right. The lo-fi and formant modes colour the same loop. */
class ZuSimpleDelayUnit : public Marvolen_DelayModeBase
{
public:
    ZuSimpleDelayUnit();

    void setParameter (int number, float value) override;
    void setBpm (float bpm) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;
    void reset() override;

protected:
    void sampleRateChanged() override;
    void playLines (StereoBlock block, const ModulationBlock& modulation, TimeRatio rightRatio);
    void dipFeedback (float gain) { feedbackPath.dipTo (gain); }

private:
    DelayTime time;
    TimeOffset offset;
    bool pingPongOn = false;

    LinePair lines;
    ReadHeads readHeads;
    FeedbackPath feedbackPath;
};
} // namespace marvolen

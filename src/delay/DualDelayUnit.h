#pragma once

#include "delay/DelayModeBase.h"
#include "delay/parts/DelayTime.h"
#include "delay/parts/FeedbackPath.h"
#include "delay/parts/LinePair.h"

namespace marvolen
{
/** Two stereo lines with their own times. Line A echoes the input once; line B repeats the sum of both. */
class ZuDualDelayUnit final : public Marvolen_DelayModeBase
{
public:
    ZuDualDelayUnit();

    void setParameter (int number, float value) override;
    void setBpm (float bpm) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;
    void reset() override;

private:
    struct Line
    {
        DelayTime time;
        bool pingPongOn = false;
        LinePair lines;
        ReadHeads readHeads;
    };

    void sampleRateChanged() override;

    Line a, b;
    FeedbackPath feedbackPath;
};
} // namespace marvolen

#pragma once

#include "delay/DelayModeBase.h"
#include "delay/RepeatHold.h"
#include "delay/parts/FeedbackControls.h"
#include "delay/parts/TimeGlide.h"

namespace marvolen
{
/** The pitch-modulated mode: two short mono lines, each with its own feedback, level and pan, and a repeat hold.

    Line A runs in lane 0 and line B in lane 1. The tempo plays no part.
*/
class ZuPmDelayUnit3 final : public Marvolen_DelayModeBase
{
public:
    /** The first three exist for each line, as do the time, feedback and high cut with their modulation. */
    enum OwnParameter
    {
        mix = firstOwnParameter,
        pan,
        invertPhase,
        timeAdjust,
        timeMultiplier,
        linkTimes,
        hold,
        holdReverse
    };

    ZuPmDelayUnit3();

    void setParameter (int number, float value) override;
    void setBpm (float) override {}
    void process (StereoBlock block, const ModulationBlock& modulation) override;

    /** A loop that is being held plays on. */
    void reset() override;

private:
    struct Line
    {
        Line();

        /** The time, the feedback and the high cut ramp in as many steps as they do at rampRate. */
        void prepare (float sampleRate, float rampRate);
        void setParameter (int number, float value);

        Ramp seconds;
        TimeGlide glide;
        Ramp feedbackAmount;
        FeedbackModulation feedbackModulation;
        RampedCutoff highCut;
        Ramp level, leftGain, rightGain;
        float sign = 1.0f;
    };

    void sampleRateChanged() override;
    void playLines (StereoBlock block, const ModulationBlock& modulation);
    void mixLines (StereoBlock block);

    Line a, b;
    Ramp adjustFactor, multiplier;
    bool timeLink = false;
    FeedbackDip dip;

    LinePair lines;
    ReadHeads readHeads;
    OnePoleHighpass lowCut { 70.0f };
    Stereo highCutState {};
    RepeatHold repeatHold;
};
} // namespace marvolen

#pragma once

#include "delay/DelayModeBase.h"
#include "delay/parts/DelayTime.h"
#include "delay/parts/FeedbackPath.h"
#include "delay/parts/LinePair.h"

namespace marvolen
{
/** Eight taps at the eighths of the delay time, spread from left to right. The last feeds back, on or off. */
class ZuMTapDelayUnit final : public Marvolen_DelayModeBase
{
public:
    static constexpr int numTaps = 8;

    /** The switches of the other taps follow the first. */
    enum OwnParameter
    {
        tapSpread = firstOwnParameter,
        firstTap
    };

    ZuMTapDelayUnit();

    void setParameter (int number, float value) override;
    void setBpm (float bpm) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;
    void reset() override;

private:
    struct Tap
    {
        bool on = true;
        Ramp leftGain, rightGain;
    };

    /** Two stereo taps fill one Lanes. */
    static constexpr std::size_t numTapPairs = numTaps / 2;

    void sampleRateChanged() override;
    void prepareTaps();
    void updateTapGains();
    std::array<Lanes, numTapPairs> nextTapGains();

    DelayTime time;
    std::array<Tap, numTaps> taps;
    float spread = 0.5f;
    Ramp tapCountGain;

    LinePair lines;
    std::array<ReadHeads, numTapPairs> readHeads;
    FeedbackPath feedbackPath { 0.97f };
};
} // namespace marvolen

#pragma once

#include "delay/parts/TimeGlide.h"

namespace marvolen
{
/** The time of a line, from its range, knob, tempo sync and two modulation depths. */
class DelayTime
{
public:
    DelayTime();

    void prepare (float sampleRate);

    /** Takes the time parameters of Marvolen_DelayModeBase. True for those that set the time anew. */
    bool setParameter (int number, float value);
    void setBpm (float newBpm);

    /** How far the feedback dips while the line glides to this time: the longer the time, the deeper. */
    float getDipGain() const;

    TimeGlide::Run beginBlock (const ModulationBlock& modulation) { return glide.beginBlock (ramp.next(), modulation); }
    void endBlock (const TimeGlide::Run& run) { glide.endBlock (run); }

private:
    void updateDelayTime();

    int range = 1;
    float knob = 0.5f;
    bool syncOn = false;
    float bpm = defaultBpm;

    Ramp ramp;
    TimeGlide glide;
};

/** What a glide is held to when a line is read. */
template <typename Sample>
Sample limitReadTime (Sample seconds)
{
    return clip (seconds, 0.003f, longestDelaySeconds);
}

/** Ping-pong reads the right line at twice the time. */
inline constexpr float longestPingPongSeconds = 2.0f * longestDelaySeconds;
} // namespace marvolen

#pragma once

#include "dsp/Ramp.h"
#include "fx/FxProcBase.h"

#include <array>
#include <vector>

namespace marvolen
{
/** The limits of a time that follows the tempo. */
inline constexpr float shortestEchoSeconds = 0.03f;
inline constexpr float longestEchoSeconds = 4.0f;

/** The time knob's usual curve while it does not follow the tempo: 30 ms to 1 s. */
float freeEchoSeconds (float knob);

/** What the five echo effects share: a time (knob 1) that can follow the tempo (button 1), feedback that dips while
    the time changes, and the level (knob 5) and pan at which the echo is added to the signal.
*/
class EchoProc : public ZuFxLib_FxProcBase
{
public:
    void setParameter (FxControl control, float value) final;
    void reset() final;

protected:
    struct Voicing
    {
        float (*freeSeconds) (float knob) = freeEchoSeconds;
        float initialTimeKnob = 0.499f;
        double timeRampSeconds = gainRampSeconds;
        double dipRampSeconds = gainRampSeconds;
        double initialDipRampSeconds = dipRampSeconds; // holds until the first change of the sample rate
        float dipDepth = 0.5f;
        float initialPanGain = 1.0f;
        float makeUpGain = 1.2f;
    };

    /** The two factors of a block's feedback. */
    struct Feedback
    {
        Stereo amount, dip;

        Stereo operator() (Stereo echo) const { return amount * echo * dip; }
    };

    explicit EchoProc (const Voicing& effectVoicing);

    virtual void setOwnParameter (FxControl control, float value) = 0;
    virtual void resetOwnState() = 0;

    /** Sizes the lines and tunes the filters. An effect's constructor calls it too. */
    virtual void prepareOwnState (float rate) = 0;

    /** Brings every ramp of the time, feedback, level and pan to its target at once. */
    void settleRamps();

    void setFeedback (float amount) { feedback.setTarget (amount); }
    void setPan (float knob);
    void dipFeedback (int side, float depth) { dips[side].setTarget (depth); }

    /** Each takes this block's step. */
    float nextSeconds() { return seconds.next(); }
    Feedback nextFeedback();

    /** Where an effect leaves the block's echo for addEcho. */
    Stereo* echoBuffer() { return echoes.data(); }

    /** Ramps the gain across the block. A side is left out where audible is 0. */
    void addEcho (StereoBlock block, Stereo audible = allLanes (1.0f));

private:
    void sampleRateChanged() final;
    void growBuffers() final { echoes.resize (static_cast<std::size_t> (getMaxBlockSize())); }
    void tempoChanged() final { updateDelayTime(); }
    void prepareRamps (double dipRampSeconds);
    void updateDelayTime();

    const Voicing voicing;
    float timeKnob;
    bool synced = false;
    Ramp seconds, feedback, level;
    std::array<Ramp, 2> dips, panGains;
    Stereo outputGain = allLanes (0.5f);
    std::vector<Stereo> echoes;
};
} // namespace marvolen

/*
 * Adds the block's loudness, scaled to seconds, to the delay time and lets the loop glide towards
 * the sum. For each sample the loop hands the echo to a callback, which keeps it for addEcho and
 * returns it, saturated and with the input added, to be written. Whether loudness has moved the
 * time is remembered between blocks, so that clearNow can undo it.
 */
#include "fx/echo/EnvDelayProc.h"

#include "dsp/Curves.h"
#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
// Both sizes the lines and caps the time: a free time of 1 s or a synced one of 4 s is read at
// 0.99 s.
constexpr float longestBentSeconds = 0.99f;

// Needs at least one sample, as it divides by their number.
float louderSideRms (StereoBlock block)
{
    double left = 0.0, right = 0.0;

    for (int i = 0; i < block.numSamples; ++i)
    {
        left += block.left[i] * block.left[i];
        right += block.right[i] * block.right[i];
    }

    return static_cast<float> (std::sqrt (std::max (left, right) / block.numSamples));
}
} // namespace

ZuFxLib_EnvDelayProc::ZuFxLib_EnvDelayProc() : EchoProc ({ .initialPanGain = 0.707f })
{
    prepareOwnState (getSampleRate());
}

void ZuFxLib_EnvDelayProc::prepareOwnState (float rate)
{
    loop.prepare (rate, allLanes (longestBentSeconds));
}

void ZuFxLib_EnvDelayProc::setOwnParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: envelopeAmount = amountCurve (value); return;
        case FxControl::knob3: return setFeedback (std::sqrt (value));
        case FxControl::knob4: return setPan (value);
        case FxControl::button2: polarity = isOn (value) ? -1.0f : 1.0f; return;
        default: return;
    }
}

void ZuFxLib_EnvDelayProc::resetOwnState()
{
    clearNow();
    envelopeAmount = 0.0f;
    polarity = 1.0f;
    setFeedback (std::sqrt (0.5f));
    setPan (0.5f);
}

void ZuFxLib_EnvDelayProc::clearNow()
{
    loop.clear();
    dcBlocker.clear();

    // The loudness that bent the time is forgotten too: the time is at once where silence would have let it glide.
    // A glide that only a setting started goes on.
    if (bent && unbentSeconds)
        loop.endGlideAt (allLanes (*unbentSeconds));

    bent = false;
}

void ZuFxLib_EnvDelayProc::processFx (StereoBlock block)
{
    // An RMS of 0.2 at an amount of 0.5 moves a time of 0.5 s to 0.6 s, or to 0.4 s with button 2
    // on.
    const float bend = louderSideRms (block) * envelopeAmount * polarity;
    const float seconds = nextSeconds();
    const float bentSeconds = clip (bend + seconds, shortestEchoSeconds, longestBentSeconds);
    unbentSeconds = clip (seconds, shortestEchoSeconds, longestBentSeconds);
    const auto feedback = nextFeedback();
    auto* wet = echoBuffer();
    auto blocker = dcBlocker;

    const auto recirculate = [&] (int i, Stereo echo)
    {
        wet[i] = echo;
        // The input joins after the saturator, so only the feedback is shaped by it.
        return blocker.process (rationalSaturate (feedback (echo))) + block.frame (i);
    };

    loop.run (block.numSamples, allLanes (bentSeconds), recirculate);
    dcBlocker = blocker;
    // Stays true after the loudness is gone until both sides have glided back, so it has to be
    // worked out after the run.
    bent = bend != 0.0f || (bent && (loop.glided()[0] != *unbentSeconds || loop.glided()[1] != *unbentSeconds));
    addEcho (block);
}
} // namespace marvolen

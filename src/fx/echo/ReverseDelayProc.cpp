/*
 * Sends the input through a reverser for each side into a pair of delay lines, and adds their
 * filtered echo to the dry block. One gliding time per side sets both the length given to the
 * reverser and the delay at which the line is read. Smoother, filter and damping run as local
 * copies within a block and have to be stored again at its end.
 */
#include "fx/echo/ReverseDelayProc.h"

namespace marvolen
{
namespace
{
constexpr float shortestSeconds = 0.003f;
// The lines are sized for this, so a synced time of up to 4 s has to be held to it.
constexpr float longestSeconds = 1.5f;
constexpr float silenceThreshold = 1.0e-7f;
constexpr float dipDepth = 0.83f;
// Below 1, as the loop has no saturator to hold back growing repeats.
constexpr float maxFeedback = 0.97f;
constexpr double stretchRampSeconds = 0.0008;

float freeReverseSeconds (float knob)
{
    return 0.05f + 0.95f * amountCurve (knob);
}
} // namespace

ZuFxLib_ReverseDelayProc::ZuFxLib_ReverseDelayProc()
    : EchoProc ({ .freeSeconds = freeReverseSeconds,
                  .initialTimeKnob = 0.5f,
                  .timeRampSeconds = 0.0001,
                  .dipRampSeconds = 0.0006,
                  .dipDepth = dipDepth,
                  .initialPanGain = 0.707f,
                  .makeUpGain = 1.3f }),
      damping (silenceThreshold)
{
    rightStretch.jumpTo (1.0f);
    prepareOwnState (getSampleRate());

    // A new effect starts at its time, and its feedback climbs back from the dip.
    settleRamps();
}

void ZuFxLib_ReverseDelayProc::prepareOwnState (float rate)
{
    leftReverser.prepare (rate);
    rightReverser.prepare (rate);
    lines.prepare (rate, allLanes (longestSeconds));
    timeSmoother.setSampleRate (rate);
    lowCut.setSampleRate (rate);
    damping.setSampleRate (rate);
    rightStretch.prepare (rate, stretchRampSeconds);
}

void ZuFxLib_ReverseDelayProc::setOwnParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return setFeedback (maxFeedback * value);
        case FxControl::knob3: return damping.setAmount (value);
        case FxControl::knob4:
            dipFeedback (1, dipDepth);
            // The right side runs up to a tenth longer: knob 0.5 gives 1.0125, and 1 gives 1.1.
            // Only that side's time changes, so only its feedback dips.
            return rightStretch.setTarget (1.0f + 0.1f * (value * value * value));
        default: return;
    }
}

void ZuFxLib_ReverseDelayProc::resetOwnState()
{
    clearNow();
    setFeedback (maxFeedback * 0.5f);
    damping.setAmount (0.0f);

    // No control sets the pan, so from here on the echoes stay half a decibel above a new effect's.
    setPan (0.5f);
}

void ZuFxLib_ReverseDelayProc::clearNow()
{
    lines.clear();
    leftReverser.clear();
    rightReverser.clear();
    lowCut.reset();
    damping.clear();
}

void ZuFxLib_ReverseDelayProc::processFx (StereoBlock block)
{
    leftReverser.watchForPause ({ block.left, block.left + block.numSamples });
    rightReverser.watchForPause ({ block.right, block.right + block.numSamples });

    const Stereo targetSeconds = nextSeconds() * Stereo { 1.0f, rightStretch.next() };
    const auto feedback = nextFeedback();
    const float rate = getSampleRate();
    auto* wet = echoBuffer();
    auto smoother = timeSmoother;
    auto highpass = lowCut;
    auto damper = damping;
    // Set by glide and read by recirculate, which works because the lines ask for the time before
    // they hand over the echo of the same sample.
    Stereo seconds {};

    const auto glide = [&] { return seconds = clip (smoother.glide (targetSeconds), shortestSeconds, longestSeconds); };

    const auto recirculate = [&] (int i, Stereo echo)
    {
        // The filters touch only what is heard. The feedback below takes the plain echo, so their
        // effect does not add up with each round.
        wet[i] = damper.process (highpass.process (echo));

        // At 48 kHz, 0.5 s gives 24000 samples.
        const Stereo length = seconds * rate;
        const Stereo reversed { leftReverser.process (block.left[i], static_cast<int> (length[0])),
                                rightReverser.process (block.right[i], static_cast<int> (length[1])) };
        return reversed + feedback (echo);
    };

    // The damper judges the block by its peak, so the run has to lie between beginBlock and
    // endBlock, whose result tells addEcho which sides to leave out.
    damper.beginBlock();
    lines.run (block.numSamples, glide, recirculate);
    addEcho (block, damper.endBlock());

    timeSmoother = smoother;
    lowCut = highpass;
    damping = damper;
}
} // namespace marvolen

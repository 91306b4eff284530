/*
 * Runs a stereo echo with the same delay time on both sides, one block at a time. Feedback and
 * time are fetched once per block; then the loop hands each echo to a lambda, which writes a
 * damped copy to the wet buffer and returns the signal to recirculate. The damped copy is mixed
 * into the block at the end.
 */
#include "fx/echo/SimpleDelayProc.h"

#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
/** The loop runs this far below the signal, which keeps it clear of the saturator. */
constexpr float headroom = 2.0f;
constexpr float silenceThreshold = 3.0e-6f;
} // namespace

ZuFxLib_SimpleDelayProc::ZuFxLib_SimpleDelayProc()
    : EchoProc ({ .initialTimeKnob = 0.5f,
                  .timeRampSeconds = 0.0001,
                  .dipRampSeconds = 0.0006,
                  .initialPanGain = 0.707f,
                  .makeUpGain = 1.3f * headroom }),
      damping (silenceThreshold)
{
    // A virtual call from the base constructor can't reach this override, so the first preparation
    // is made here.
    prepareOwnState (getSampleRate());
}

void ZuFxLib_SimpleDelayProc::prepareOwnState (float rate)
{
    loop.prepare (rate, allLanes (longestEchoSeconds));
    damping.setSampleRate (rate);
}

void ZuFxLib_SimpleDelayProc::setOwnParameter (FxControl control, float value)
{
    switch (control)
    {
        // Runs from 0.01 to 1.03 for values from 0 to 1. Above 1 the echoes would grow without end
        // if the saturator didn't hold them.
        case FxControl::knob2: return setFeedback (1.02f * value + 0.01f);
        case FxControl::knob3: return damping.setAmount (value);
        case FxControl::knob4: return setPan (value);
        default: return;
    }
}

void ZuFxLib_SimpleDelayProc::resetOwnState()
{
    clearNow();
    setFeedback (0.52f);
    damping.setAmount (0.0f);
    setPan (0.5f);
}

void ZuFxLib_SimpleDelayProc::clearNow()
{
    loop.clear();
    dcBlocker.clear();
    damping.clear();
}

void ZuFxLib_SimpleDelayProc::processFx (StereoBlock block)
{
    const auto feedback = nextFeedback();
    auto* wet = echoBuffer();
    auto blocker = dcBlocker;
    auto damper = damping;

    const auto recirculate = [&] (int i, Stereo echo)
    {
        // Damping touches only what is heard. The loop gets the undamped echo, so repeats don't
        // grow duller with each pass.
        wet[i] = damper.process (echo);
        return blocker.process (rationalSaturate (feedback (echo))) + block.frame (i) / headroom;
    };

    damper.beginBlock();
    loop.run (block.numSamples, allLanes (nextSeconds()), recirculate);
    addEcho (block, damper.endBlock());

    // The filters ran as local copies, so their state has to be stored for the next block, and the
    // damper's only after endBlock.
    dcBlocker = blocker;
    damping = damper;
}
} // namespace marvolen

#include "fx/echo/PingPongDelayProc.h"

#include "dsp/Curves.h"
#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
constexpr float bandpassMakeUpGain = 1.2f;
constexpr float ratioDipDepth = 0.7f;

constexpr float timeRatio (float knob)
{
    return 1.89f * knob + 0.1f;
}

float cubicSoftClip (float input)
{
    const float x = clip (input, -1.0f, 1.0f);
    return (3.0f - x * x) * x * 0.5f;
}
} // namespace

ZuFxLib_PingPongDelayProc::ZuFxLib_PingPongDelayProc() : EchoProc ({ .initialDipRampSeconds = 0.00045 })
{
    rightTimeRatio.jumpTo (0.5f);

    // This ramp keeps its number of steps at every rate, and a change of rate does not cut it short.
    centreHz.jumpTo (2000.0f);
    centreHz.prepare (defaultSampleRate, gainRampSeconds);
    prepareOwnState (getSampleRate());
    setOwnParameter (FxControl::knob4, 0.5f);
}

void ZuFxLib_PingPongDelayProc::prepareOwnState (float rate)
{
    loop.prepare (rate, Stereo { 1.0f, timeRatio (1.0f) } * longestEchoSeconds);
    rightTimeRatio.prepare (rate, gainRampSeconds);
    bandpass.clear();
}

void ZuFxLib_PingPongDelayProc::setOwnParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2:
            dipFeedback (0, ratioDipDepth);
            dipFeedback (1, ratioDipDepth);
            return rightTimeRatio.setTarget (timeRatio (value));
        case FxControl::knob3: return setFeedback (value);
        case FxControl::knob4: return centreHz.setTarget (logCurve (value, 300.0f, 5000.0f));
        case FxControl::button2: bandpassOn = isOn (value); return;
        default: return;
    }
}

void ZuFxLib_PingPongDelayProc::resetOwnState()
{
    clearNow();
    bandpassOn = false;

    for (const auto knob : { FxControl::knob2, FxControl::knob3, FxControl::knob4 })
        setOwnParameter (knob, 0.5f);
}

void ZuFxLib_PingPongDelayProc::clearNow()
{
    loop.clear();
    dcBlocker.clear();
    bandpass.clear();
}

void ZuFxLib_PingPongDelayProc::processFx (StereoBlock block)
{
    const Stereo seconds = nextSeconds() * Stereo { 1.0f, rightTimeRatio.next() };
    const auto feedback = nextFeedback();
    const bool isFiltered = bandpassOn;
    auto* wet = echoBuffer();
    auto blocker = dcBlocker;
    auto filter = bandpass;

    // Each side takes a step of its own, so the centre moves twice as fast as other settings.
    filter.setCutoff (Stereo { centreHz.next(), centreHz.next() }, getSampleRate());

    if (! isFiltered)
        filter.clear();

    const auto recirculate = [&] (int i, Stereo echo)
    {
        wet[i] = isFiltered ? filter.bandpass (echo) * bandpassMakeUpGain : echo;

        // Only the way from left to right is saturated and clipped, which is enough to bound the round trip.
        const Stereo fedBack = feedback (echo);
        const Stereo blocked = blocker.process (Stereo { rationalSaturate (fedBack)[0], fedBack[1] });
        return Stereo { blocked[1], cubicSoftClip (blocked[0]) } + block.frame (i);
    };

    loop.run (block.numSamples, seconds, recirculate);
    dcBlocker = blocker;
    bandpass = filter;
    addEcho (block);
}
} // namespace marvolen

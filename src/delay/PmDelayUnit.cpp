/*
 * Runs two mono lines side by side in the lanes of one vector, then pans them into stereo.
 * playLines leaves the raw lines in the block's two channels and mixLines reads them from there,
 * so they must run in that order. Time and gain ramps take one step per block, while glides and
 * feedback modulation are read per frame. During a hold, a recorded loop takes the place of the
 * input and the echoes.
 */
#include "delay/PmDelayUnit.h"

#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
constexpr float shortestReadSeconds = 0.001f;
constexpr double factorRampSeconds = 0.00005;
constexpr float timeDipGain = 0.83f;
constexpr float maxFeedback = 1.05f;
constexpr float maxLevel = 1.7f;

/** The idle lanes repeat the lines, so that they never divide by 0. */
Stereo bothLines (float a, float b)
{
    return Stereo { a, b, a, b };
}
} // namespace

ZuPmDelayUnit3::Line::Line()
{
    // The ramps are prepared before they get targets, and the defaults pass through the same
    // curves as later settings: a mix of 1 becomes 1.7 and the centre pan 0.707 on each side.
    prepare (defaultSampleRate, defaultSampleRate);
    setParameter (delayTime, 0.5f);
    setParameter (feedback, 0.5f);
    setParameter (feedbackHighCut, 1.0f);
    setParameter (mix, 1.0f);
    setParameter (pan, 0.5f);
}

void ZuPmDelayUnit3::Line::prepare (float sampleRate, float rampRate)
{
    seconds.prepare (rampRate, timeRampSeconds);
    glide.prepare (sampleRate);
    feedbackAmount.prepare (rampRate, gainRampSeconds);
    feedbackModulation.prepare (sampleRate);
    highCut.prepare (sampleRate, rampRate);

    // These follow the sample rate for both lines, unlike the time and feedback ramps, which line
    // B prepares at a fixed rate.
    for (auto* gain : { &level, &leftGain, &rightGain })
        gain->prepare (sampleRate, amountRampSeconds);
}

void ZuPmDelayUnit3::Line::setParameter (int number, float value)
{
    switch (number)
    {
        case delayTime: return seconds.setTarget (pmListMilliseconds (value) * 0.001f);
        case timeMod1:
        case timeMod2: return glide.setDepth (number - timeMod1, value);

        case feedback: return feedbackAmount.setTarget (feedbackCurve (value) * maxFeedback);
        case feedbackMod1:
        case feedbackMod2: return feedbackModulation.setDepth (number - feedbackMod1, value);
        // The curve's 0 gives a cutoff of 800 and its 1 gives 15000.
        case feedbackHighCut: return highCut.setTarget (amountCurve (value) * 14200.0f + 800.0f);

        case mix: return level.setTarget (std::sqrt (value) * maxLevel);
        case invertPhase: sign = isOn (value) ? -1.0f : 1.0f; return;

        case pan:
            // The value has to lie from 0 to 1, or one of the roots is NaN. The squares add up to
            // 1: 0.25 gives 0.866 left and 0.5 right.
            leftGain.setTarget (std::sqrt (1.0f - value));
            rightGain.setTarget (std::sqrt (value));
            return;

        // Shared numbers that this mode has no use for, such as pingPong and feedbackLowCut, end
        // here without effect.
        default: return;
    }
}

ZuPmDelayUnit3::ZuPmDelayUnit3()
{
    lines.prepare (getSampleRate(), longestDelaySeconds);
    dip.prepare (getSampleRate());

    for (auto* factor : { &adjustFactor, &multiplier })
    {
        factor->prepare (defaultSampleRate, factorRampSeconds);
        // 1 is neutral, as the product of both factors multiplies the lines' times.
        factor->setTarget (1.0f);
    }
}

void ZuPmDelayUnit3::sampleRateChanged()
{
    const float rate = getSampleRate();

    // Line B and the two factors keep their number of steps at every rate.
    a.prepare (rate, rate);
    b.prepare (rate, defaultSampleRate);

    for (auto* factor : { &adjustFactor, &multiplier })
        factor->jumpTo (factor->getTarget());

    dip.prepare (rate);
    lines.prepare (rate, longestDelaySeconds);
    lowCut.setSampleRate (rate);
    repeatHold.prepare (rate);
    reset();
}

void ZuPmDelayUnit3::reset()
{
    lines.clear();
    readHeads.reset();
    lowCut.reset();
    highCutState = Stereo {};
}

void ZuPmDelayUnit3::setParameter (int number, float value)
{
    switch (number)
    {
        case timeAdjust: return adjustFactor.setTarget (pmAdjustFactor (value));
        case timeMultiplier: return multiplier.setTarget (pmTimeMultiplier (static_cast<int> (value)));
        case linkTimes: timeLink = isOn (value); return;
        case hold: return repeatHold.setOn (isOn (value));
        case holdReverse: return repeatHold.setReverse (isOn (value));

        // Either line's time dips the feedback of both, then falls through so that the number
        // still reaches its line: 33 becomes number 1 of line B.
        case delayTime:
        case lineB + delayTime: dip.dipTo (timeDipGain); [[fallthrough]];

        default: return number < lineB ? a.setParameter (number, value) : b.setParameter (number - lineB, value);
    }
}

void ZuPmDelayUnit3::process (StereoBlock block, const ModulationBlock& modulation)
{
    playLines (block, modulation);
    mixLines (block);
}

/** Leaves line A in the left channel and line B in the right. */
[[gnu::flatten]] void ZuPmDelayUnit3::playLines (StereoBlock block, const ModulationBlock& modulation)
{
    const float factor = multiplier.next() * adjustFactor.next();
    const float secondsA = a.seconds.next();
    // Line B's ramp and glide advance even while the times are linked, so its own time is up to
    // date when the link is undone.
    const float secondsB = b.seconds.next();

    auto glideA = a.glide.beginBlock (secondsA * factor, modulation);
    auto glideB = b.glide.beginBlock (secondsB * factor, modulation);
    const bool timeMoves = glideA.isMoving() || glideB.isMoving();

    const auto amountA = a.feedbackModulation.next (a.feedbackAmount.next(), modulation);
    const auto amountB = b.feedbackModulation.next (b.feedbackAmount.next(), modulation);
    const float dipGain = dip.next();
    const Stereo highCut = bothLines (a.highCut.next(), b.highCut.next());
    const float live = repeatHold.beginBlock (bothLines (secondsA, timeLink ? secondsA : secondsB), factor);

    const float rate = getSampleRate();
    auto heads = readHeads;
    auto low = lowCut;
    auto highState = highCutState;

    for (int i = 0; i < block.numSamples; ++i)
    {
        if (timeMoves || i == 0)
        {
            const float timeA = glideA.next (i);
            const float timeB = glideB.next (i);
            const Stereo times = bothLines (timeA, timeLink ? timeA : timeB);
            // Clipped in seconds, then turned into samples: the shortest read is 48 samples at a
            // rate of 48000.
            heads.moveTo (clip (times, shortestReadSeconds, longestDelaySeconds) * rate);
        }

        // Unlike in the other modes, the soft clip comes before the cuts.
        Stereo taps = lines.read (heads);
        // The dip acts ahead of the tanh, so it lowers the drive into the clip as well as the
        // repeats.
        const Stereo clipped = padeTanh (taps * bothLines (amountA.at (i), amountB.at (i)) * dipGain);
        Stereo feed = monoSum (block.frame (i)) + onePoleStep (highState, low.process (clipped), highCut);

        // At 1 the loop is only recorded. Below 1 recording stops and the loop fades in: a live of
        // 0.25 keeps a quarter of the feed and adds three quarters of the loop. The loop also goes
        // into the lines, so they still echo it when the hold ends.
        if (live >= 1.0f)
        {
            repeatHold.record (feed);
        }
        else
        {
            const Stereo held = repeatHold.play() * (1.0f - live);
            feed = feed * live + held;
            taps = taps * live + held;
        }

        lines.write (feed);
        block.setFrame (i, taps);
    }

    a.glide.endBlock (glideA);
    b.glide.endBlock (glideB);
    readHeads = heads;
    lowCut = low;
    highCutState = highState;
}

void ZuPmDelayUnit3::mixLines (StereoBlock block)
{
    const float levelA = a.sign * a.level.next();
    const float levelB = b.sign * b.level.next();
    const Stereo panA { a.leftGain.next(), a.rightGain.next() };
    const Stereo panB { b.leftGain.next(), b.rightGain.next() };

    // Both channels are read before setFrame overwrites them, so the mix can be done in place.
    for (int i = 0; i < block.numSamples; ++i)
        block.setFrame (i, block.left[i] * levelA * panA + block.right[i] * levelB * panB);
}
} // namespace marvolen

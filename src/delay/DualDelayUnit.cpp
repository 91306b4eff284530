/*
 * Plays two stereo lines at once: their summed taps are the output and also go through the
 * feedback path into the second line, while the first takes only the input. A new time also dips
 * the feedback. The block loop runs on local state that must be stored back after it, or the next
 * block would start from old positions.
 */
#include "delay/DualDelayUnit.h"

namespace marvolen
{
namespace
{
constexpr float lineBDipGain = 0.7f;

// The limit comes before the doubling, so the right head can stand at twice the limit: 0.25 s with
// ping-pong gives 0.25 s left and 0.5 s right.
Stereo readTimes (float seconds, bool pingPongOn)
{
    const float left = limitReadTime (seconds);
    const float right = pingPongOn ? 2.0f * left : left;
    return Stereo { left, right, left, right };
}
} // namespace

ZuDualDelayUnit::ZuDualDelayUnit()
{
    for (auto* line : { &a, &b })
        line->lines.prepare (getSampleRate(), longestPingPongSeconds);

    feedbackPath.dipTo (lineBDipGain);
}

void ZuDualDelayUnit::sampleRateChanged()
{
    for (auto* line : { &a, &b })
    {
        line->time.prepare (getSampleRate());
        line->lines.prepare (getSampleRate(), longestPingPongSeconds);
    }

    feedbackPath.prepare (getSampleRate());
    reset();
}

void ZuDualDelayUnit::reset()
{
    for (auto* line : { &a, &b })
    {
        line->lines.clear();
        line->readHeads.reset();
    }

    feedbackPath.reset();
}

void ZuDualDelayUnit::setParameter (int number, float value)
{
    const bool isLineB = number >= lineB;
    const int parameter = isLineB ? number - lineB : number;
    auto& line = isLineB ? b : a;

    // The feedback path gets the number with its offset still on: line B's feedback reaches it as
    // 39, not as 7.
    if (parameter == pingPong)
        line.pingPongOn = isOn (value);
    else if (line.time.setParameter (parameter, value))
        feedbackPath.dipTo (isLineB ? lineBDipGain : line.time.getDipGain());
    else
        feedbackPath.setParameter (number, value);
}

void ZuDualDelayUnit::setBpm (float bpm)
{
    a.time.setBpm (bpm);
    feedbackPath.dipTo (a.time.getDipGain());
    b.time.setBpm (bpm);
    feedbackPath.dipTo (lineBDipGain);
}

[[gnu::flatten]] void ZuDualDelayUnit::process (StereoBlock block, const ModulationBlock& modulation)
{
    auto glideA = a.time.beginBlock (modulation);
    auto glideB = b.time.beginBlock (modulation);
    auto loop = feedbackPath.beginBlock (modulation);
    auto headsA = a.readHeads;
    auto headsB = b.readHeads;

    const float rate = getSampleRate();
    const bool timeMoves = glideA.isMoving() || glideB.isMoving();

    for (int i = 0; i < block.numSamples; ++i)
    {
        // The first frame places the heads even when no time glides, so a ping-pong switch made
        // between blocks takes effect.
        if (timeMoves || i == 0)
        {
            headsA.moveTo (readTimes (glideA.next (i), a.pingPongOn) * rate);
            headsB.moveTo (readTimes (glideB.next (i), b.pingPongOn) * rate);
        }

        const Stereo input = block.frame (i);
        const Stereo taps = a.lines.read (headsA) + b.lines.read (headsB);

        a.lines.write (a.pingPongOn ? monoSum (input) : input);
        // With ping-pong the late right tap feeds both sides, so the bounce goes on: 0.25 s left,
        // 0.5 s right, then 0.75 s left and 1 s right.
        b.lines.write (loop.feed (i, input, b.pingPongOn ? allLanes (taps[1]) : taps));
        block.setFrame (i, taps);
    }

    a.time.endBlock (glideA);
    b.time.endBlock (glideB);
    feedbackPath.endBlock (loop);
    a.readHeads = headsA;
    b.readHeads = headsB;
}
} // namespace marvolen

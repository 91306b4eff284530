/*
 * Plays a stereo echo: the taps of two delay lines replace each block, and return to the lines
 * through the feedback path together with the input. process steps the right line's ratio once a
 * block for playLines, which works on local copies of the glide, filter and read-head state and
 * stores them at the end. A new time, tempo or offset also dips the feedback.
 */
#include "delay/SimpleDelayUnit.h"

namespace marvolen
{
namespace
{
constexpr float offsetDipGain = 0.9f;
}

ZuSimpleDelayUnit::ZuSimpleDelayUnit()
{
    lines.prepare (getSampleRate(), longestPingPongSeconds);
    dipFeedback (time.getDipGain());
}

void ZuSimpleDelayUnit::sampleRateChanged()
{
    const float rate = getSampleRate();

    time.prepare (rate);
    offset.prepare (rate);
    lines.prepare (rate, longestPingPongSeconds);
    readHeads.reset();
    feedbackPath.prepare (rate);
}

void ZuSimpleDelayUnit::reset()
{
    lines.clear();
    readHeads.reset();
    feedbackPath.reset();
}

void ZuSimpleDelayUnit::setParameter (int number, float value)
{
    if (number == pingPong)
    {
        pingPongOn = isOn (value);
    }
    else if (number == timeOffset)
    {
        offset.setAmount (value);
        dipFeedback (offsetDipGain);
    }
    else if (time.setParameter (number, value))
    {
        dipFeedback (time.getDipGain());
    }
    else
    {
        // The time's modulation depths arrive here too, because time returns false for them; the
        // feedback path ignores their numbers.
        feedbackPath.setParameter (number, value);
    }
}

void ZuSimpleDelayUnit::setBpm (float bpm)
{
    time.setBpm (bpm);
    // The gain follows the new target, so it is read after the change.
    dipFeedback (time.getDipGain());
}

void ZuSimpleDelayUnit::process (StereoBlock block, const ModulationBlock& modulation)
{
    playLines (block, modulation, offset.next (block.numSamples));
}

[[gnu::flatten]] void ZuSimpleDelayUnit::playLines (StereoBlock block, const ModulationBlock& modulation,
                                                    TimeRatio rightRatio)
{
    auto glide = time.beginBlock (modulation);
    auto loop = feedbackPath.beginBlock (modulation);
    auto heads = readHeads;

    const float rate = getSampleRate();
    const bool timeMoves = glide.isMoving() || rightRatio.isMoving();

    for (int i = 0; i < block.numSamples; ++i)
    {
        // At rest, one placement of the heads serves the whole block.
        if (timeMoves || i == 0)
        {
            const float seconds = glide.next (i);
            const float left = limitReadTime (seconds);
            // Doubling after the limit keeps the right tap within the length the lines were given.
            // At 0.5 s the left side echoes after 0.5, 1.5 and 2.5 s, the right after 1, 2 and 3
            // s.
            const float right = pingPongOn ? 2.0f * left : limitReadTime (seconds * rightRatio.at (i));
            heads.moveTo (Stereo { left, right, left, right } * rate);
        }

        const Stereo input = block.frame (i);
        const Stereo taps = lines.read (heads);

        // In ping-pong both lines repeat the right tap, so the left one sounds halfway between its echoes.
        lines.write (loop.feed (i, pingPongOn ? monoSum (input) : input, pingPongOn ? allLanes (taps[1]) : taps));
        block.setFrame (i, taps);
    }

    time.endBlock (glide);
    feedbackPath.endBlock (loop);
    readHeads = heads;
}
} // namespace marvolen

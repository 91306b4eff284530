/*
 * Reads eight taps from one pair of lines, pans and sums them for the output and feeds the last
 * one back. Switches and spread only set gain targets; process takes one step of each gain ramp
 * per block and holds it for all frames. Taps travel in twos, so a vector holds left and right of
 * one tap, then of the next.
 */
#include "delay/MTapDelayUnit.h"

namespace marvolen
{
namespace
{
constexpr float outputGain = 1.4f;

/** Where the taps that are on stand at full spread, 0 being left: one row for each number of them. */
constexpr float panPatterns[ZuMTapDelayUnit::numTaps][ZuMTapDelayUnit::numTaps] = {
    { 0.5f },
    { 0.0f, 1.0f },
    { 0.0f, 0.5f, 1.0f },
    { 0.0f, 0.33f, 0.66f, 1.0f },
    { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f },
    { 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f },
    { 0.0f, 0.166f, 0.32f, 0.5f, 0.6666f, 0.832f, 1.0f },
    { 0.0f, 0.143f, 0.286f, 0.429f, 0.572f, 0.715f, 0.858f, 1.0f },
};

/** Each tap's share of the delay time, for its left and its right side. */
constexpr Lanes tapFractions[] = {
    { 0.125f, 0.125f, 0.25f, 0.25f },
    { 0.375f, 0.375f, 0.5f, 0.5f },
    { 0.625f, 0.625f, 0.75f, 0.75f },
    { 0.875f, 0.875f, 1.0f, 1.0f },
};

// Moves lanes 2 and 3 down to 0 and 1, where a stereo frame has its left and right.
Stereo secondTap (Lanes twoTaps)
{
    return _mm_movehl_ps (twoTaps, twoTaps);
}
} // namespace

ZuMTapDelayUnit::ZuMTapDelayUnit()
{
    // This ramp keeps its number of steps at every rate.
    tapCountGain.prepare (defaultSampleRate, gainRampSeconds);
    prepareTaps();
    updateTapGains();
    feedbackPath.dipTo (time.getDipGain());
}

void ZuMTapDelayUnit::sampleRateChanged()
{
    time.prepare (getSampleRate());
    feedbackPath.prepare (getSampleRate());
    // This ramp is not prepared anew here, so a fade under way is ended at its target.
    tapCountGain.jumpTo (tapCountGain.getTarget());
    prepareTaps();
    reset();
}

void ZuMTapDelayUnit::prepareTaps()
{
    lines.prepare (getSampleRate(), longestDelaySeconds);

    for (auto& tap : taps)
        for (auto* gain : { &tap.leftGain, &tap.rightGain })
            gain->prepare (getSampleRate(), gainRampSeconds);
}

void ZuMTapDelayUnit::reset()
{
    lines.clear();
    feedbackPath.reset();

    for (auto& heads : readHeads)
        heads.reset();
}

void ZuMTapDelayUnit::setParameter (int number, float value)
{
    // 13 is the spread and 14 to 21 are the switches. The time is asked before the feedback path,
    // and its answer tells whether it took the number.
    if (number == tapSpread)
    {
        spread = value;
        updateTapGains();
    }
    else if (number >= firstTap && number < firstTap + numTaps)
    {
        taps[static_cast<std::size_t> (number - firstTap)].on = isOn (value);
        updateTapGains();
    }
    else if (time.setParameter (number, value))
    {
        feedbackPath.dipTo (time.getDipGain());
    }
    else
    {
        feedbackPath.setParameter (number, value);
    }
}

void ZuMTapDelayUnit::setBpm (float bpm)
{
    time.setBpm (bpm);
    feedbackPath.dipTo (time.getDipGain());
}

void ZuMTapDelayUnit::updateTapGains()
{
    // With no tap on, the count less one would be -1; the floor of 0 keeps the row index valid.
    const auto furtherTaps = std::max<std::ptrdiff_t> (std::ranges::count (taps, true, &Tap::on) - 1, 0);
    const float* position = panPatterns[furtherTaps];

    for (auto& tap : taps)
    {
        // The position moves on only for a tap that is on, so the row is used up in tap order.
        // With three taps on and a spread of 0.5 the pans are 0.25, 0.5 and 0.75; the first gets
        // gains of 0.866 and 0.5, whose squares add up to 1.
        const float pan = tap.on ? 0.5f + spread * (*position++ - 0.5f) : 0.5f;
        tap.leftGain.setTarget (tap.on ? std::sqrt (1.0f - pan) : 0.0f);
        tap.rightGain.setTarget (tap.on ? std::sqrt (pan) : 0.0f);
    }

    // The more taps sound, the less is fed back: down to 0.9 for all eight.
    tapCountGain.setTarget (1.0f - static_cast<float> (furtherTaps) * 0.1f / 7.0f);
}

std::array<Lanes, ZuMTapDelayUnit::numTapPairs> ZuMTapDelayUnit::nextTapGains()
{
    std::array<Lanes, numTapPairs> gains;

    for (std::size_t pair = 0; pair < numTapPairs; ++pair)
    {
        auto& first = taps[2 * pair];
        auto& second = taps[2 * pair + 1];
        gains[pair] =
            Lanes { first.leftGain.next(), first.rightGain.next(), second.leftGain.next(), second.rightGain.next() };
    }

    return gains;
}

[[gnu::flatten]] void ZuMTapDelayUnit::process (StereoBlock block, const ModulationBlock& modulation)
{
    auto glide = time.beginBlock (modulation);
    auto loop = feedbackPath.beginBlock (modulation);
    auto heads = readHeads;

    const auto gains = nextTapGains();
    const float feedbackScale = tapCountGain.next();
    const float rate = getSampleRate();
    const bool timeMoves = glide.isMoving();

    for (int i = 0; i < block.numSamples; ++i)
    {
        if (timeMoves || i == 0)
        {
            // Only the full time is limited, and the taps take shares of it: 1 s at a rate of
            // 48000 puts the first tap 6000 samples back and the last 48000.
            const float seconds = limitReadTime (glide.next (i));

#pragma GCC unroll 4
            for (std::size_t pair = 0; pair < numTapPairs; ++pair)
                heads[pair].moveTo (seconds * tapFractions[pair] * rate);
        }

        // Declared outside the pair loop because it is needed afterwards, when it still holds taps
        // 7 and 8 before their gains. So the repeats go on when tap 8 is switched off, and the
        // loop has to end on that pair.
        Lanes twoTaps {};
        Stereo sum {};

#pragma GCC unroll 4
        for (std::size_t pair = 0; pair < numTapPairs; ++pair)
        {
            twoTaps = lines.readTwoTaps (heads[pair]);
            const Lanes panned = gains[pair] * twoTaps;
            sum = sum + panned + secondTap (panned);
        }

        lines.write (loop.feed (i, block.frame (i), secondTap (twoTaps), feedbackScale));
        block.setFrame (i, sum * outputGain);
    }

    time.endBlock (glide);
    feedbackPath.endBlock (loop);
    readHeads = heads;
}
} // namespace marvolen

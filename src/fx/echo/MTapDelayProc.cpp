/*
 * Reads one ring per side at four fractions of the delay time, weights the taps with the pattern's
 * gains and low-passes their sum into the echo buffer. The last tap also goes back into the rings,
 * together with the filtered input. Gains, feedback and damping step once a block, while the time
 * is smoothed for every sample. The gains depend on both the pattern and the pan switch, so a
 * change of either has to go through updateTapGains.
 */
#include "fx/echo/MTapDelayProc.h"

#include "fx/echo/EchoDamping.h"

namespace marvolen
{
namespace
{
constexpr int numTaps = 4;
constexpr int lastTap = numTaps - 1;
// A delay of 1 s puts the taps at 250, 500, 750 and 1000 ms. The rings hold the longest echo and
// little more, so no ratio may exceed 1.
constexpr Lanes tapTimeRatios { 0.25f, 0.5f, 0.75f, 1.0f };
constexpr float openDampingHz = 17000.0f;
constexpr float inputLowpassHz = 12000.0f;

struct TapPattern
{
    // Used for both sides alike while the pan patterns are off, and ignored while they are on.
    std::array<float, numTaps> levels;
    std::array<float, numTaps> pans; // 0 is fully left, and every tap sounds
};

constexpr auto patterns = std::to_array<TapPattern> ({
    { { 1, 0, 0, 0 }, { 0.5f, 0.0f, 0.0f, 0.0f } },
    { { 0, 1, 0, 0 }, { 0.0f, 0.5f, 0.0f, 0.0f } },
    { { 0, 0, 1, 0 }, { 0.0f, 0.0f, 0.5f, 0.0f } },
    { { 0, 0, 0, 1 }, { 0.0f, 0.0f, 0.0f, 0.5f } },
    { { 1, 1, 0, 0 }, { 0.2f, 0.8f, 0.0f, 0.0f } },
    { { 0, 1, 1, 0 }, { 0.0f, 0.2f, 0.8f, 0.0f } },
    { { 0, 0, 1, 1 }, { 0.0f, 0.0f, 0.2f, 0.8f } },
    { { 1, 0, 1, 0 }, { 0.2f, 0.0f, 0.8f, 0.0f } },
    { { 0, 1, 0, 1 }, { 0.0f, 0.2f, 0.0f, 0.8f } },
    { { 1, 1, 1, 0 }, { 0.2f, 0.5f, 0.8f, 0.0f } },
    { { 0, 1, 1, 1 }, { 0.0f, 0.2f, 0.5f, 0.8f } },
    { { 1, 1, 1, 1 }, { 0.2f, 0.4f, 0.6f, 0.8f } },
});

// Each pattern has a twelfth of the knob: 0.5 gives index 6, and 1 would give 12 but is held to
// 11, the last one.
int patternAt (float knob)
{
    constexpr float numPatterns = patterns.size();
    return static_cast<int> (clip (numPatterns * knob, 0.0f, numPatterns - 1.0f));
}

// Blends two neighbouring samples for each tap. The interpolators carry over from sample to
// sample, so each ring needs its own set and one call per sample.
inline Lanes readTaps (const DelayRing& ring, Lanes delays, Lanes& interpolators)
{
    const AllpassDelay a (delays[0]), b (delays[1]), c (delays[2]), d (delays[3]);
    const auto read = [&] (int older)
    {
        return Lanes { ring.read (a.whole + older), ring.read (b.whole + older), ring.read (c.whole + older),
                       ring.read (d.whole + older) };
    };

    return allpassReadStep (interpolators, read (0), read (1),
                            Lanes { a.coefficient, b.coefficient, c.coefficient, d.coefficient });
}

float sum (Lanes taps)
{
    return taps[0] + taps[1] + taps[2] + taps[3];
}
} // namespace

ZuFxLib_MTapDelayProc::ZuFxLib_MTapDelayProc() : EchoProc ({ .initialDipRampSeconds = 0.00045, .dipDepth = 0.77f })
{
    dampingHz.jumpTo (openDampingHz);
    prepareOwnState (getSampleRate());
}

void ZuFxLib_MTapDelayProc::prepareOwnState (float rate)
{
    for (auto* line : { &left, &right })
    {
        line->ring.resize (echoRingLength (longestEchoSeconds, rate));

        for (auto& gain : line->gains)
            gain.prepare (rate, gainRampSeconds);
    }

    inputLowpass.prepare (inputLowpassHz, rate);
    timeSmoother.setSampleRate (rate);
    dampingHz.prepare (rate, gainRampSeconds);
    dampingState = Stereo {};
}

void ZuFxLib_MTapDelayProc::setOwnParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: patternIndex = patternAt (value); return updateTapGains();
        // Runs from 0.01 to 0.91. Nothing in this loop saturates, so the factor has to stay below
        // 1 for the repeats to fade.
        case FxControl::knob3: return setFeedback (0.9f * value + 0.01f);
        case FxControl::knob4: return dampingHz.setTarget (dampingCutoffHz (value, openDampingHz));
        case FxControl::button2: panPatternsOn = isOn (value); return updateTapGains();
        default: return;
    }
}

void ZuFxLib_MTapDelayProc::updateTapGains()
{
    const auto& [levels, pans] = patterns[patternIndex];

    for (int tap = 0; tap < numTaps; ++tap)
    {
        // The square roots keep a tap's power the same wherever it is panned: 0.2 gives 0.894 on
        // the left and 0.447 on the right.
        left.gains[tap].setTarget (panPatternsOn ? std::sqrt (1.0f - pans[tap]) : levels[tap]);
        right.gains[tap].setTarget (panPatternsOn ? std::sqrt (pans[tap]) : levels[tap]);
    }
}

void ZuFxLib_MTapDelayProc::resetOwnState()
{
    clearNow();
    timeSmoother.reset();
    // What knob 3 gives at 0.5: 0.9 * 0.5 + 0.01.
    setFeedback (0.46f);
    dampingHz.setTarget (openDampingHz);
}

// Leaves the time smoother alone, so the taps stay where they are when only the signal is dropped.
void ZuFxLib_MTapDelayProc::clearNow()
{
    for (auto* line : { &left, &right })
    {
        line->ring.clear();
        line->interpolators = Lanes {};
    }

    // Each filter on the way in, round the loop and out holds the last of the old signal.
    inputLowpass.clear();
    dcBlocker.clear();
    dampingState = Stereo {};
}

Lanes ZuFxLib_MTapDelayProc::TappedLine::nextGains()
{
    return Lanes { gains[0].next(), gains[1].next(), gains[2].next(), gains[3].next() };
}

void ZuFxLib_MTapDelayProc::processFx (StereoBlock block)
{
    const float rate = getSampleRate();
    const float seconds = nextSeconds();
    const auto feedback = nextFeedback();
    const Lanes leftGains = left.nextGains();
    const Lanes rightGains = right.nextGains();

    // Each side takes a step of its own, so the cutoff moves twice as fast as other settings. Both sides take theirs
    // in every block, also at rest: where the steps are even in number, the left one would otherwise stop one short.
    const Stereo damping { onePoleCoefficient (dampingHz.next(), 1.0f / rate),
                           onePoleCoefficient (dampingHz.next(), 1.0f / rate) };
    auto* wet = echoBuffer();

    for (int i = 0; i < block.numSamples; ++i)
    {
        // The dry signal is low-passed too: presets are voiced on it.
        const Stereo input = inputLowpass.process (block.frame (i));
        block.setFrame (i, input);

        const Lanes delays = tapTimeRatios * timeSmoother.glide (seconds) * rate;
        const Lanes leftTaps = readTaps (left.ring, delays, left.interpolators);
        const Lanes rightTaps = readTaps (right.ring, delays, right.interpolators);
        wet[i] =
            onePoleStep (dampingState, Stereo { sum (leftGains * leftTaps), sum (rightGains * rightTaps) }, damping);

        // Taken before the pattern's gains and the damping, so the echo repeats even where the
        // pattern mutes the last tap, and the damping does not add up round after round.
        const Stereo fedBack = dcBlocker.process (feedback (Stereo { leftTaps[lastTap], rightTaps[lastTap] }));
        // When swapped, an echo changes sides with each round.
        const Stereo recorded = (panPatternsOn ? swapSides (fedBack) : fedBack) + input;
        left.ring.write (recorded[0]);
        right.ring.write (recorded[1]);
    }

    inputLowpass.endBlock();
    addEcho (block);
}
} // namespace marvolen

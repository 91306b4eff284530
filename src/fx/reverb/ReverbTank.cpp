/*
 * Sizes the lines of the tank's two halves and keeps its decay, damping and slow sweep up to date.
 * setSampleRate has to come first, as it allocates the lines and sets the swept delays. The ramps
 * step in beginBlock, the lines move on in endRun, and moveSweep sets both swept delays and the
 * count of samples to the next move. One sine drives both halves, so their delays rise and fall
 * together.
 */
#include "fx/reverb/ReverbTank.h"

#include <cmath>

namespace marvolen
{
namespace
{
/** In samples at 44100 Hz. */
struct HalfLengths
{
    int swept, firstDelay, diffuser, lastDelay;
};

constexpr HalfLengths leftLengths { 688, 4453, 1800, 3720 };
constexpr HalfLengths rightLengths { 908, 4217, 2656, 3163 };
constexpr int sweepExcursion = 16;

constexpr float sweepHz = 0.1f;
constexpr int sweepInterval = 16;

const auto sineTable = []
{
    // A phase of exactly 1 can occur, and reads entries 256 and 257, hence the size of 258.
    std::array<float, 258> table {};

    for (int i = 0; i <= 256; ++i)
        table[i] = std::sin (6.2831855f * static_cast<float> (i) / 257.0f);

    return table;
}();

float sineAt (float phase)
{
    const float place = phase * 256.0f;
    const int index = static_cast<int> (place);
    const float fraction = place - static_cast<float> (index);
    return flushToZero ((1.0f - fraction) * sineTable[index] + fraction * sineTable[index + 1]);
}
} // namespace

void FxLib_ReverbTank::setSampleRate (float rate)
{
    sampleRate = rate;

    for (const auto& [half, lengths] : { std::pair { &left, leftLengths }, std::pair { &right, rightLengths } })
    {
        // The sweep peaks at the full length, and the interpolation needs room beyond it.
        half->swept.resize (reverbLength (lengths.swept, rate) + 2);
        half->firstDelay.resize (reverbLength (lengths.firstDelay, rate));
        half->diffuser.resize (reverbLength (lengths.diffuser, rate));

        // Crossing to the other half takes one sample more.
        half->lastDelay.resize (reverbLength (lengths.lastDelay, rate) + 1);
    }

    decayRamp.prepare (rate, gainRampSeconds);
    dampingHz.prepare (rate, gainRampSeconds);
    damping.setCutoff (dampingHz.getTarget());
    damping.setSampleRate (rate);
    clear();
    moveSweep();
}

std::array<FxLib_DelayLine*, 8> FxLib_ReverbTank::allLines()
{
    return { &left.swept,  &left.firstDelay,  &left.diffuser,  &left.lastDelay,
             &right.swept, &right.firstDelay, &right.diffuser, &right.lastDelay };
}

void FxLib_ReverbTank::clear()
{
    for (auto* line : allLines())
        line->clear();

    damping.reset();
    interpolators = Stereo {};
}

void FxLib_ReverbTank::beginBlock()
{
    const float previousDecay = decay;
    decay = decayRamp.next();
    // What crosses over arrives one sample later, so lane 0 still takes the previous block's
    // decay: a change from 0.5 to 0.6 gives 0.5, 0.6, 0.6, 0.6.
    crossDecay = Quad { previousDecay, decay, decay, decay };

    if (dampingHz.isMoving())
        damping.setCutoff (dampingHz.next());
}

void FxLib_ReverbTank::endRun (int numSamples)
{
    // Positions count from the start of the run, so the lines have to move on together by the same
    // number of samples.
    for (auto* line : allLines())
        line->endRun (numSamples);
}

void FxLib_ReverbTank::moveSweep()
{
    const float excursion = reverbSeconds (sweepExcursion);
    // The sweep is centred one excursion below the full length: at 44100 Hz the left delay moves
    // between about 656 and 688 samples.
    const float offset = excursion * sineAt (sweepPhase);
    const AllpassDelay leftDelay ((reverbSeconds (leftLengths.swept) - excursion + offset) * sampleRate);
    const AllpassDelay rightDelay ((reverbSeconds (rightLengths.swept) - excursion + offset) * sampleRate);

    left.sweptDelay = leftDelay.whole;
    right.sweptDelay = rightDelay.whole;
    sweptCoefficients = Stereo { leftDelay.coefficient, rightDelay.coefficient };
    samplesUntilSweep = sweepInterval;

    // A step is so small that its rounding sets the rate, so the steps are summed one by one.
    const float step = sweepHz / sampleRate;

#pragma GCC unroll 16
    // Moves the phase on by 16 samples' worth, ready for the next call; a full cycle takes about
    // ten seconds.
    for (int i = 0; i < sweepInterval; ++i)
    {
        sweepPhase += step;

        while (sweepPhase > 1.0f)
            sweepPhase -= 1.0f;
    }
}
} // namespace marvolen

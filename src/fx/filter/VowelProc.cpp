/*
 * Filters each channel through three parallel band-passes and sums them into a vowel. Once per
 * block the LFO phase is shaped into a peak, scaled by depth and rounded to a number of steps,
 * which are counted on from the base vowel, separately for left and right. Each voice then glides
 * its frequencies and levels one step towards the chosen vowel, and those values hold for the
 * whole block.
 */
#include "fx/filter/VowelProc.h"

#include <algorithm>

namespace marvolen
{
namespace
{
struct Vowel
{
    // The two arrays match by index: decibels[i] is the level of the formant at hz[i].
    std::array<float, 3> hz, decibels;
};

constexpr auto vowels = std::to_array<Vowel> ({
    { { 375, 1810, 2500 }, { -3, -23, -27 } },
    { { 530, 1500, 2500 }, { -2, -17, -24 } },
    { { 700, 1200, 2600 }, { -1, -5, -28 } },
    { { 350, 640, 2550 }, { -3, -19, -43 } },
    { { 500, 1200, 2675 }, { -1, -10, -27 } },
});

constexpr int numVowels = static_cast<int> (vowels.size());

// Filled at start-up, because std::pow isn't a constant expression here. It has to be ready before
// the first processor is constructed, as the constructor reads it. For example, -23 dB becomes
// about 0.071.
const auto vowelGains = []
{
    std::array<std::array<float, 3>, numVowels> gains;

    // In double precision, unlike the knobs' decibels: a few levels come out a unit in the last place apart.
    for (std::size_t i = 0; i < gains.size(); ++i)
        std::ranges::transform (vowels[i].decibels, gains[i].begin(),
                                [] (double decibels) { return static_cast<float> (std::pow (10.0, decibels / 20.0)); });

    return gains;
}();

/** Where the first glide sets out from. */
constexpr std::array initialHz { 390.0f, 1990.0f, 2550.0f };

constexpr double frequencyRampSeconds = 0.00065;
constexpr double levelRampSeconds = 0.0006;
constexpr float vowelStepsAtFullDepth = 16.0f;
constexpr float makeUpGain = 3.0f;

/** From 0 up to a sharp peak of 1 in the middle of the cycle. */
float peakShape (float point)
{
    // A raised cosine, narrowed by an exponential, over points from 0 to 256. Point 128 gives 1,
    // but point 64 gives only 0.143 where the cosine alone would give 0.5, so the LFO spends most
    // of its cycle near the base vowel.
    return std::exp (-2.5f * magnitude (256.0f - 2.0f * point) / 256.0f) * 0.5f
           * (1.0f - std::cos (6.2831855f * point / 256.0f));
}
} // namespace

void ZuFxLib_VowelProc::Voice::prepare (float rate)
{
    bands.setSampleRate (rate);

    for (std::size_t i = 0; i < frequencies.size(); ++i)
    {
        frequencies[i].prepare (rate, frequencyRampSeconds);
        levels[i].prepare (rate, levelRampSeconds);
    }
}

Lanes ZuFxLib_VowelProc::Voice::glideTowards (int vowelIndex)
{
    const auto vowel = static_cast<std::size_t> (vowelIndex);
    Lanes hz {}, gains {};

    // Each call advances the ramps, so a voice may be glided only once per block. Any lane past
    // the third keeps its zero and is left out of the sum in processFx.
    for (std::size_t i = 0; i < frequencies.size(); ++i)
    {
        frequencies[i].setTarget (vowels[vowel].hz[i]);
        levels[i].setTarget (vowelGains[vowel][i]);
        hz[i] = frequencies[i].next();
        gains[i] = levels[i].next();
    }

    bands.setFrequency (hz);
    return gains;
}

ZuFxLib_VowelProc::ZuFxLib_VowelProc()
    : ModulatedEffect ({ .slowestHz = 0.05f, .fastestHz = 8.0f, .start = DryWetOutput::fullyWet, .defaultMix = 1.0f }),
      lfoShape (peakShape)
{
    prepareOwnState (getSampleRate());

    for (std::size_t i = 0; i < initialHz.size(); ++i)
    {
        leftVoice.frequencies[i].setTarget (initialHz[i]);
        leftVoice.levels[i].setTarget (vowelGains[0][i]);
    }

    // Copies the prepared ramps and bands as well, so both sides set out from the same state.
    rightVoice = leftVoice;
}

void ZuFxLib_VowelProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, gainRampSeconds);
    leftVoice.prepare (rate);
    rightVoice.prepare (rate);
}

void ZuFxLib_VowelProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return depthRamp.setTarget (amountCurve (value));
        // The clip keeps the table index in range. The product is truncated, so 0.99 still gives
        // vowel 3, and only a full 1 reaches vowel 4.
        case FxControl::knob3: baseVowel = static_cast<int> ((numVowels - 1) * clip (value, 0.0f, 1.0f)); return;
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_VowelProc::reset()
{
    clearNow();
    depthRamp.setTarget (0.0f);
    baseVowel = 0;
    ModulatedEffect::reset();
}

void ZuFxLib_VowelProc::clearNow()
{
    leftVoice.bands.reset();
    rightVoice.bands.reset();
}

void ZuFxLib_VowelProc::processFx (StereoBlock block)
{
    const Stereo firstPhase = FxLib_LfoPhasor (lfo).next();
    const Stereo steps = lfoShape.lookup (firstPhase) * depthRamp.next() * vowelStepsAtFullDepth;
    // Wraps round the five vowels: at full depth the peak is 16 steps, which from base vowel 0
    // ends on 16 % 5 = 1. The step must not be negative, since % keeps the sign and the index
    // would leave the table.
    const auto vowelAfter = [this] (float step)
    { return (static_cast<int> (std::lrint (step)) + baseVowel) % numVowels; };

    const Lanes leftLevels = leftVoice.glideTowards (vowelAfter (steps[0]));
    const Lanes rightLevels = rightVoice.glideTowards (vowelAfter (steps[1]));
    // Copied only after glideTowards has retuned the bands. An earlier copy would run on the old
    // tuning, and storing it back below would undo the new one.
    auto leftBands = leftVoice.bands;
    auto rightBands = rightVoice.bands;

    const auto wetFrame = [&] (Stereo input, Stereo)
    {
        const Lanes left = leftLevels * leftBands.process (allLanes (input[0]));
        const Lanes right = rightLevels * rightBands.process (allLanes (input[1]));
        return makeUpGain * Stereo { left[0] + left[1] + left[2], right[0] + right[1] + right[2] };
    };

    render (block, wetFrame);
    leftVoice.bands = leftBands;
    rightVoice.bands = rightBands;
}
} // namespace marvolen

#include "EffectRig.h"
#include "EmptiedTwins.h"
#include "fx/common/DryWetOutput.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <ranges>
#include <utility>

namespace marvolen::test
{
namespace
{
constexpr float rate = EffectRig::defaultRate;

int firstSoundAfter (Samples samples, int start)
{
    const auto rest = samples.subspan (start);
    return static_cast<int> (std::ranges::find_if (rest, [] (float x) { return std::abs (x) > 0.05f; }) - rest.begin());
}

/** Three analogue allpasses inside a high-passed feedback loop, half wet. */
double phaserResponse (double hz, double sampleRate, std::array<double, 3> stageHz, double feedback)
{
    const auto s = [&] (double cornerHz)
    {
        return std::complex (0.0, std::tan (std::numbers::pi * hz / sampleRate)
                                      / std::tan (std::numbers::pi * cornerHz / sampleRate));
    };

    std::complex turned (1.0);

    for (const double corner : stageHz)
        turned *= (1.0 - s (corner)) / (1.0 + s (corner));

    const auto returned = std::polar (feedback, -2.0 * std::numbers::pi * hz / sampleRate) * s (100) / (1.0 + s (100));
    return std::abs (0.75 + 0.75 * 1.1 * turned / (1.0 - returned * turned));
}

constexpr int panBlockSize = 64;

struct PanGains
{
    float left, right;

    bool operator== (const PanGains&) const = default;
};

/** The random pan's gains in each block, heard on a steady input of 1. */
std::vector<PanGains> blockGains (EffectRig& rig, int numBlocks)
{
    const auto heard = rig.play (constant (numBlocks * panBlockSize, 1.0f));
    std::vector<PanGains> gains;

    for (int start = 0; start < heard.size(); start += panBlockSize)
        gains.push_back ({ heard.left[start], heard.right[start] });

    return gains;
}
} // namespace

TEST (EffectOutput, WorksOutEachGainOfAGlideAfreshAcrossTheBlock)
{
    // A gain knob of 0.5 is 10^0.3, 0x1.fec984p+0. Sample i of 100 gets 1 + (i (10^0.3 - 1)) / 100; taking
    // (10^0.3 - 1) / 100 first and then i times it is a unit in the last place away at samples 59 and 62.
    DryWetOutput output;
    output.setGainKnob (0.5f);
    const auto heard =
        render (constant (200, 1.0f), 100,
                [&] (StereoBlock block) { output.process (block, [] (Stereo input) { return input; }); });

    EXPECT_EQ (heard.left[0], 1.0f);
    EXPECT_EQ (heard.left[59], 0x1.96530ep+0f);
    EXPECT_EQ (heard.right[62], 0x1.9df7d2p+0f);
    EXPECT_EQ (heard.left[100], 0x1.fec984p+0f);
    EXPECT_EQ (heard.left[199], 0x1.fec984p+0f);
}

TEST (SweptDelays, ReachTheTopOfTheirSweepOnTheLeftWhileWidthKeepsTheRightAtTheBottom)
{
    const struct
    {
        FxType type;
        FxControls controls;
        int halfCycle, left, right;
    } cases[] = {
        { FxType::chorus, { 1, 1, 0, 0, 1, 1 }, 32000, 1056, 336 },
        { FxType::chorus, { 1, 1, 0, 0, 1, 0 }, 32000, 1056, 1056 },
        { FxType::chorus, { 1, 0, 0, 0, 1, 1 }, 32000, 336, 336 },
        { FxType::flanger, { 0.5f, 1, 0, 0, 1, 1 }, 33941, 433, 97 },
        { FxType::flanger, { 0.5f, 0, 0, 0, 1, 1 }, 33941, 817, 481 },
        { FxType::comb, { 0.5f, 1, 1, 0, 1, 1 }, 24000, 1440, 148 },
        { FxType::comb, { 0.5f, 0, 1, 0, 1, 1 }, 24000, 403, 144 },
        { FxType::comb, { 0.5f, 1, 0, 0, 1, 1 }, 24000, 144, 14 },
    };

    for (const auto& [type, controls, halfCycle, left, right] : cases)
    {
        const int start = halfCycle - left;
        const auto heard = EffectRig (type, controls).play (impulse (halfCycle + 100, 1, 1, start));
        EXPECT_NEAR (firstSoundAfter (heard.left, start), left, 2);
        EXPECT_NEAR (firstSoundAfter (heard.right, start), right, 2);
    }
}

TEST (SweptDelays, RepeatAtTheirMakeUpGainAndFeedbackAlsoOnceEmptied)
{
    constexpr double highCut = 0.945; // 8000 Hz, seen at 3000 Hz
    const struct
    {
        FxType type;
        FxControls controls;
        int delay;
        double first, decay;
    } cases[] = {
        { FxType::chorus, { 0, 0, 1, 0, 1 }, 336, 1.3 * highCut, 0.5 },
        { FxType::chorus, { 0, 0, 0, 1, 1 }, 336, 1.3 * highCut * 3.981, 0.1 },
        { FxType::flanger, { 0, 0, 1, 0, 1 }, 481, 1.2, 0.97 },
        { FxType::flanger, { 0, 0, 0.5f, 0, 0.5f }, 481, 1.2 * 0.75, 0.829 },
        { FxType::comb, { 0, 0, 1, 1, 1 }, 144, 1.1, 0.995 * highCut },
        { FxType::comb, { 0, 0, 1, 0, 0.5f }, 144, 1.1 * 0.5, 0.5 * highCut },
    };

    // Emptied, an effect keeps its settings and its LFO, which in 0.2 s at the slowest rate moves a sweep by less
    // than a sample.
    for (const bool emptied : { false, true })
        for (const auto& [type, controls, delay, first, decay] : cases)
        {
            auto burst = sine (96, 3000, rate, 0.01f);
            burst.left.resize (1200);
            burst.right.resize (1200);

            EffectRig rig (type, controls);

            if (emptied)
            {
                rig.play (noise (4800, 1.0f));
                rig->clearNow();
                rig.settle (0.1);
            }

            const auto heard = rig.play (burst);
            const auto echoAt = [&] (int start)
            { return amplitudeAt (Samples (heard.left).subspan (start, 96), 3000, rate); };
            EXPECT_NEAR (echoAt (delay) / 0.01, first, 0.01 * first) << emptied;
            EXPECT_NEAR (echoAt (2 * delay) / echoAt (delay), decay, 0.01 * decay) << emptied;
        }
}

TEST (Phaser, RestsWithItsNotchesAtTheSameFrequenciesAtAnyRate)
{
    for (const float sampleRate : { 22050.0f, 96000.0f })
        for (const auto& [knob, feedback] : { std::pair { 0.0f, 0.1 }, { 0.5f, 0.811 } })
            for (const double hz : { 30.0, 96.0, 300.0 })
            {
                const auto heard = EffectRig (FxType::phaser, { 0, 0, knob, 0, 0.5f }, sampleRate)
                                       .play (sine (static_cast<int> (sampleRate), hz, sampleRate, 0.01f));
                EXPECT_NEAR (amplitudeAt (secondHalf (heard.left), hz, sampleRate) / 0.01,
                             phaserResponse (hz, sampleRate, { 33, 48, 98 }, feedback), 0.01)
                    << hz;
            }
}

TEST (Phaser, SweepsItsNotchUpAHundredfold)
{
    for (const double hz : { 3000.0, 8500.0 })
    {
        const auto heard = EffectRig (FxType::phaser, { 0.5f, 1, 0, 0, 0.5f }).play (sine (24100, hz, rate, 0.01f));
        EXPECT_NEAR (amplitudeAt (Samples (heard.left).last (200), hz, rate) / 0.01,
                     phaserResponse (hz, rate, { 3300, 4800, 9800 }, 0.1), 0.03)
            << hz;
    }
}

TEST (Phaser, ANewRateSilencesTheStagesButNotWhatTheLoopFeedsBack)
{
    EffectRig rig (FxType::phaser, { 0, 0, 1, 0, 1 });
    rig.play (noise (4800));
    rig->prepareToPlay (96000.0f, 64);

    // Cleared stages would turn silence into silence.
    EXPECT_GT (std::abs (rig.play (silence (64)).left[0]), 1.0e-4f);
}

TEST (Tremolo, DipsWithItsDepthAndShapeAndPansWithWidth)
{
    const struct
    {
        FxControls controls;
        int position; // a cycle at 12 Hz is 4000 samples
        double left, right;
    } cases[] = {
        { { 1, 1, 0, 0, 1, 0 }, 1000, 0, 0 },      { { 1, 1, 0, 0, 1, 0 }, 2000, 0.5, 0.5 },
        { { 1, 1, 0, 0, 1, 1 }, 3000, 1, 0 },      { { 1, 0, 0, 0, 1, 1 }, 1000, 0.35, 1 },
        { { 1, 1, 1, 0, 1, 1 }, 2500, 0.4142, 0 },
    };

    for (const auto& [controls, position, left, right] : cases)
    {
        const auto heard = EffectRig (FxType::tremoloPan, controls).play (constant (position, 1.0f));
        EXPECT_NEAR (heard.left.back(), 1.3 * left, 0.002) << position;
        EXPECT_NEAR (heard.right.back(), 1.3 * right, 0.002) << position;
    }
}

TEST (RandomPan, MovesAtItsRateWithinItsRangeAtAnySampleRate)
{
    for (const float sampleRate : { 8000.0f, 96000.0f })
        for (const float range : { 0.0f, 1.0f })
        {
            EffectRig rig (FxType::randomPan, { 1, range, 0, 0, 1 }, sampleRate);
            const auto gains = blockGains (rig, static_cast<int> (2.025f * sampleRate) / panBlockSize);
            std::vector<PanGains> rests;

            // A glide holds each of its steps for one block; the position it ends on holds for longer.
            for (std::size_t block = 1; block < gains.size(); ++block)
                if (gains[block] == gains[block - 1] && (rests.empty() || rests.back() != gains[block]))
                    rests.push_back (gains[block]);

            for (const auto [left, right] : rests)
                ASSERT_NEAR (std::hypot (left, right), 1.03, 0.035);

            const auto [lowest, highest] = std::ranges::minmax (rests | std::views::transform (&PanGains::left));
            EXPECT_NEAR (static_cast<double> (rests.size()), 41, 2);
            EXPECT_EQ (lowest > 0.699f && highest < 0.776f, range == 0.0f);
        }
}

TEST (RandomPan, GlidesToEachPositionOverAsManyBlocksAsOtherGainsAtEveryRate)
{
    // floor (rate * 0.4 ms) steps, as a new effect has, also after the sample rate has changed.
    const struct
    {
        float firstRate, sampleRate;
        int steps;
    } cases[] = {
        { 44100, 44100, 17 }, { 48000, 44100, 17 }, { 44100, 48000, 19 }, { 96000, 48000, 19 }, { 44100, 96000, 38 }
    };

    for (const auto& [firstRate, sampleRate, steps] : cases)
    {
        EffectRig rig (FxType::randomPan, { 1, 1, 0, 0, 1 }, firstRate);
        rig->prepareToPlay (sampleRate, panBlockSize);
        const auto gains = blockGains (rig, static_cast<int> (3.0f * sampleRate) / panBlockSize);

        // Both gains lie within 0..1, so no glide can move either by more than 1 / steps a block.
        std::vector<int> glideLengths;
        float largestStep = 0.0f;
        bool moved = false;

        for (std::size_t block = 1; block < gains.size(); ++block)
        {
            const float leftStep = std::abs (gains[block].left - gains[block - 1].left);
            const float rightStep = std::abs (gains[block].right - gains[block - 1].right);
            largestStep = std::max ({ largestStep, leftStep, rightStep });

            if (leftStep == 0.0f && rightStep == 0.0f)
                moved = false;
            else if (std::exchange (moved, true))
                ++glideLengths.back();
            else
                glideLengths.push_back (1);
        }

        // The first and the last glide may be cut short by the start and the end of the recording.
        ASSERT_GT (glideLengths.size(), 50u) << sampleRate;
        const auto whole = std::span (glideLengths).subspan (1, glideLengths.size() - 2);
        EXPECT_EQ (std::ranges::count (whole, steps), std::ssize (whole)) << sampleRate;
        EXPECT_LE (largestStep, 1.0f / static_cast<float> (steps)) << sampleRate;
        EXPECT_GT (largestStep, 0.25f / static_cast<float> (steps)) << sampleRate;
    }
}

TEST (ModulationEffects, PlayNothingOfTheOldSignalOnceSwitchedOffOrSelectedAgain)
{
    // Each at full depth, feedback and wet, lifted, and wide. Left alone, the flanger's and the comb's feedback would
    // keep more than 1e-6 of the noise for almost 4 s. The tremolo and the random pan hold no sound at all.
    const MemoryCase cases[] = {
        { FxType::chorus, { 0.5f, 1, 1, 1, 1, 1 }, 0.5 },  { FxType::flanger, { 0.5f, 0.8f, 1, 1, 1, 1 }, 4.5 },
        { FxType::phaser, { 0.5f, 1, 1, 1, 1, 1 }, 0.5 },  { FxType::comb, { 0.5f, 1, 1, 1, 1, 1 }, 4.5 },
        { FxType::tremoloPan, { 1, 1, 1, 1, 1, 1 }, 0.5 }, { FxType::randomPan, { 1, 1, 0, 1, 1 }, 0.5, true },
    };

    for (const auto& memory : cases)
        expectToKeepSettingsNotSound (memory);
}
} // namespace marvolen::test

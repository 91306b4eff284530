#include "DelayRig.h"
#include "delay/DualDelayUnit.h"
#include "delay/FormantDelayUnit.h"
#include "delay/LofiDelayUnit.h"
#include "delay/MTapDelayUnit.h"
#include "delay/PmDelayUnit.h"
#include "delay/VowelFilter.h"
#include "support/SyncKnob.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr int blockSize = 128;
constexpr double glideSeconds = 3.0;
// From either side a glide ends on the same time, so the echo comes where it came from below.
constexpr double fromAboveTolerance = 1.0e-3;

/** A time that a mode's settings give, worked out from its curve or its note value in double precision. */
struct DelaySetting
{
    Settings settings;
    float bpm;
    double seconds;
};

DelaySetting freeTime (float knob)
{
    return { { { timeRange, 1.0f }, { delayTime, knob }, { timeSync, 0.0f } },
             defaultBpm,
             0.1 * std::pow (10.0, knob) };
}

DelaySetting syncedTime (int noteIndex, double secondsAtOneBpm, float bpm)
{
    return { { { timeSync, 1.0f }, { delayTime, syncKnob (noteIndex) } }, bpm, secondsAtOneBpm / bpm };
}

/** A list entry of the pitch-modulated mode times its multiplier. */
DelaySetting pmTime (int listIndex, double milliseconds, int multiplierChoice, double multiplier)
{
    return { { { delayTime, (static_cast<float> (listIndex) + 0.5f) / 59.0f },
               { ZuPmDelayUnit3::timeAdjust, 1.0f },
               { ZuPmDelayUnit3::timeMultiplier, static_cast<float> (multiplierChoice) } },
             defaultBpm,
             0.001 * milliseconds * multiplier };
}

struct Mode
{
    const char* name;
    std::function<std::unique_ptr<Marvolen_DelayModeBase>()> create;
    Settings loop; // what gives one echo of the time, and repeats of it
    bool bothLines = false;
    bool hasSync = true;
    bool delaysEveryEcho = false;
};

template <typename Unit>
std::function<std::unique_ptr<Marvolen_DelayModeBase>()> maker()
{
    return [] { return std::make_unique<Unit>(); };
}

const Settings openFeedback { { feedbackLowCut, 0.0f }, { feedbackHighCut, 1.0f }, { feedback, feedbackKnob (0.8) } };

Settings onlyLastTap()
{
    Settings settings = openFeedback;

    for (int tap = 0; tap < ZuMTapDelayUnit::numTaps; ++tap)
        settings.push_back ({ ZuMTapDelayUnit::firstTap + tap, tap + 1 == ZuMTapDelayUnit::numTaps ? 1.0f : 0.0f });

    return settings;
}

const Mode modes[] = {
    { .name = "simple", .create = maker<ZuSimpleDelayUnit>(), .loop = openFeedback },
    // Line B feeds back both lines, so each pass doubles the repeat: half the feedback keeps it below the clip.
    { .name = "dual",
      .create = maker<ZuDualDelayUnit>(),
      .loop = { { feedbackLowCut, 0.0f }, { feedbackHighCut, 1.0f }, { lineB + feedback, feedbackKnob (0.4) } },
      .bothLines = true },
    { .name = "multi-tap", .create = maker<ZuMTapDelayUnit>(), .loop = onlyLastTap() },
    { .name = "lo-fi", .create = maker<ZuLofiDelayUnit>(), .loop = openFeedback },
    // Its vowels delay every echo alike, by a few samples.
    { .name = "formant", .create = maker<ZuFormantDelayUnit>(), .loop = openFeedback, .delaysEveryEcho = true },
    { .name = "pitch-modulated",
      .create = maker<ZuPmDelayUnit3>(),
      .loop = { { feedback, 0.85f }, { feedbackHighCut, 1.0f }, { lineB + ZuPmDelayUnit3::mix, 0.0f } },
      .hasSync = false },
};

/** Gives the setting to line A, and in the dual mode to line B as well. */
void apply (Marvolen_DelayModeBase& unit, const Mode& mode, const DelaySetting& time)
{
    for (const int line : { 0, mode.bothLines ? lineB : 0 })
        for (const auto& [number, value] : time.settings)
            unit.setParameter (line + number, value);

    unit.setBpm (time.bpm);
}

struct Played
{
    Audio output;
    std::vector<float> input;
};

/** Plays a blip once the unit has glided to the time, from start-up or from the time before. */
Played playAfterGlide (const Mode& mode, float rate, const std::vector<DelaySetting>& times, int repeats)
{
    auto unit = mode.create();
    const auto play = [&] (Audio audio)
    { return render (std::move (audio), blockSize, [&] (StereoBlock block) { unit->process (block, {}); }); };

    for (const auto& [number, value] : mode.loop)
        unit->setParameter (number, value);

    apply (*unit, mode, times.front());
    unit->prepareToPlay (rate, blockSize);

    for (const auto& time : times)
    {
        apply (*unit, mode, time);
        play (silence (static_cast<int> (glideSeconds * rate)));
    }

    const auto input = blip (rate);
    auto audio = silence (static_cast<int> (((repeats + 0.5) * times.back().seconds + 0.1) * rate));
    std::ranges::copy (input, audio.left.begin());
    std::ranges::copy (input, audio.right.begin());
    return { play (std::move (audio)), input };
}

/** How many samples the formant mode's vowels delay the blip, measured on a vowel filter alone that has been running
    as long as the unit's before it. */
double vowelDelay (float rate, std::size_t numGlides)
{
    VowelFilter vowels;
    vowels.setSampleRate (rate);
    const auto filter = [&] (Audio audio)
    {
        return render (std::move (audio), blockSize,
                       [&] (StereoBlock block)
                       {
                           vowels.beginBlock ({}, block.numSamples);

                           for (int i = 0; i < block.numSamples; ++i)
                               block.left[i] = vowels.process (block.left[i]);
                       });
    };

    for (std::size_t glide = 0; glide < numGlides; ++glide)
        filter (silence (static_cast<int> (glideSeconds * rate)));

    const auto input = blip (rate);
    auto audio = silence (static_cast<int> (0.1 * rate));
    std::ranges::copy (input, audio.left.begin());
    return lagOf (input, filter (std::move (audio)).left, 0.0, 50);
}

/** A time, and one from which it is reached from above. */
struct Approach
{
    const char* name;
    DelaySetting time;
    std::vector<DelaySetting> longerFirst;
};

std::vector<Approach> approaches (const Mode& mode)
{
    if (! mode.hasSync)
        return { { "free", pmTime (45, 100.0, 5, 3.0), {} },
                 { "free", pmTime (45, 100.0, 5, 3.0), { pmTime (45, 100.0, 3, 8.0) } },
                 { "free", pmTime (27, 53.0, 1, 2.0), {} },
                 { "free", pmTime (27, 53.0, 1, 2.0), { pmTime (27, 53.0, 3, 8.0) } } };

    // A dotted eighth at 137 bpm, a whole bar at 100 bpm and a free time, each from below and from above.
    return { { "synced", syncedTime (7, 45.0, 137.0f), {} },
             { "synced", syncedTime (7, 45.0, 137.0f), { syncedTime (7, 45.0, 60.0f) } },
             { "synced", syncedTime (0, 240.0, 100.0f), {} },
             { "synced", syncedTime (0, 240.0, 100.0f), { syncedTime (0, 240.0, 70.0f) } },
             { "free", freeTime (0.43f), {} },
             { "free", freeTime (0.43f), { freeTime (0.9f) } } };
}
} // namespace

TEST (EveryDelayModeTime, GlidesToExactlyTheTimeSetFromBelowAndAboveAtEveryRate)
{
    for (const auto& mode : modes)
        for (const float rate : { 44100.0f, 48000.0f, 96000.0f, 192000.0f })
        {
            std::array<double, 2> firstFromBelow {};

            for (const auto& [kind, time, longerFirst] : approaches (mode))
            {
                auto times = longerFirst;
                times.push_back (time);
                const bool fromAbove = ! longerFirst.empty();
                const double lag = time.seconds * rate;
                const int repeats = lag < 1.0e5 ? 10 : 1;
                const auto [output, input] = playAfterGlide (mode, rate, times, repeats);
                SCOPED_TRACE (testing::Message() << mode.name << ", " << rate << " Hz, " << kind << ' ' << time.seconds
                                                 << " s from " << (fromAbove ? "above" : "below"));

                // Where a mode delays every echo alike, each echo comes that much later.
                const double stageDelay = mode.delaysEveryEcho ? vowelDelay (rate, times.size()) : 0.0;

                for (int side = 0; side < 2; ++side)
                {
                    const auto& samples = side == 0 ? output.left : output.right;
                    const double first = lagOf (input, samples, lag, searchRadius (lag));
                    EXPECT_NEAR (first - stageDelay, lag, 0.25);

                    // The glide ends at the same time from either side.
                    if (fromAbove)
                        EXPECT_NEAR (first, firstFromBelow[side], fromAboveTolerance);
                    else
                        firstFromBelow[side] = first;

                    if (repeats > 1)
                    {
                        const double tenth = lagOf (input, samples, repeats * lag, searchRadius (repeats * lag));
                        EXPECT_NEAR (tenth - stageDelay, repeats * lag, 1.0e-4 * rate);
                    }
                }
            }
        }
}
} // namespace marvolen::test

#include "fx/EffectRig.h"
#include "support/SyncKnob.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace marvolen::test
{
namespace
{
struct EchoTime
{
    float knob;
    bool synced;
    float bpm;
    double seconds;
};

/** The usual free curve of the echo effects: 30 ms to 1 s. */
EchoTime freeTime (float knob)
{
    return { knob, false, defaultBpm, 0.03 * std::pow (1.0 / 0.03, knob) };
}

EchoTime reverseFreeTime (float knob)
{
    return { knob, false, defaultBpm, 0.05 + 0.95 * (std::pow (20.0, knob) - 1.0) / 19.0 };
}

EchoTime syncedTime (int noteIndex, double secondsAtOneBpm, float bpm)
{
    return { syncKnob (noteIndex), true, bpm, secondsAtOneBpm / bpm };
}

struct Effect
{
    FxType type;
    FxControls controls; // the time and sync are set apart
    double glideSeconds;
    std::vector<std::pair<EchoTime, EchoTime>> times; // each from below, then from the longer one above
    double rightRatio = 1.0;
};

// The times that most of them are shown with: a dotted eighth at 137 bpm, a bar at 100 bpm and a free time.
const std::pair dottedEighth { syncedTime (7, 45.0, 137.0f), syncedTime (7, 45.0, 60.0f) };
const std::pair bar { syncedTime (0, 240.0, 100.0f), syncedTime (0, 240.0, 70.0f) };
const std::pair freeKnob { freeTime (0.43f), freeTime (0.9f) };

const Effect effects[] = {
    { FxType::delay, { 0, 0.79f / 1.02f, 0, 0.5f, 1 }, 3.0, { dottedEighth, bar, freeKnob } },
    { FxType::envelopeDelay,
      { 0, 0, 0.64f, 0.5f, 1 },
      3.0,
      { dottedEighth, { syncedTime (4, 90.0, 100.0f), syncedTime (4, 90.0, 92.0f) }, freeKnob } },
    // The right side echoes at 1.045 times the left time, and each side is fed by the other.
    { FxType::pingPong, { 0, 0.5f, 0.8f, 0.5f, 1 }, 3.0, { dottedEighth, bar, freeKnob }, 1.045 },
    // Only the fourth tap, at the full time, sounds; it is also the one that feeds back.
    { FxType::multiTap, { 0, 0.25f, 0.79f / 0.9f, 0, 1 }, 6.0, { dottedEighth, bar, freeKnob } },
    { FxType::reverseDelay,
      { 0, 0.8f / 0.97f, 0, 0, 1 },
      8.0,
      { dottedEighth,
        { syncedTime (4, 90.0, 100.0f), syncedTime (4, 90.0, 85.0f) },
        { reverseFreeTime (0.43f), reverseFreeTime (0.9f) } } },
};

void setTime (EffectRig& rig, const EchoTime& time)
{
    rig->setParameter (FxControl::knob1, time.knob);
    rig->setParameter (FxControl::button1, time.synced ? 1.0f : 0.0f);
    rig->setBpm (time.bpm);
}

/** The delay of the multi-tap effect's echo low-pass at 17 kHz, at the blip's 3 kHz, in samples: its transfer
    function is G (1 + 1/z) / (1 - (1 - 2G) / z), with G from the tangent's series. */
double dampingDelay (double rate)
{
    const double x = std::numbers::pi * 17000.0 / rate;
    const double g = x + 0.333333 * std::pow (x, 3) + 0.133333 * std::pow (x, 5);
    const double pole = 1.0 - 2.0 * g / (1.0 + g);
    const double w = 2.0 * std::numbers::pi * 3000.0 / rate;
    return (w / 2.0 + std::atan2 (pole * std::sin (w), 1.0 - pole * std::cos (w))) / w;
}
} // namespace

TEST (EchoEffectsTime, GlidesToExactlyTheTimeSetFromBelowAndAboveAtEveryRate)
{
    for (const auto& effect : effects)
        for (const float rate : { 44100.0f, 48000.0f, 96000.0f, 192000.0f })
            for (const auto& [time, longer] : effect.times)
                for (const bool fromAbove : { false, true })
                {
                    SCOPED_TRACE (testing::Message() << "effect " << int (effect.type) << ", " << rate << " Hz, "
                                                     << time.seconds << " s from " << (fromAbove ? "above" : "below"));
                    EffectRig rig (effect.type, effect.controls, rate);
                    const auto glide = [&] (const EchoTime& to)
                    {
                        setTime (rig, to);
                        rig.settle (effect.glideSeconds);
                    };

                    if (fromAbove)
                        glide (longer);

                    glide (time);

                    const double lag = time.seconds * rate;
                    const int repeats = time.seconds < 1.0 ? 10 : 1;
                    const bool isReverse = effect.type == FxType::reverseDelay;
                    const auto input = blip (rate);

                    // A segment of the reverse delay starts where sound follows a pause: a faint click starts
                    // it, and the blip comes a quarter of the way in, so that it is played backwards from three
                    // quarters of the way, where its window is open.
                    const int start = isReverse ? static_cast<int> (lag / 4.0) : 0;
                    auto audio = silence (static_cast<int> (
                        ((2 * repeats + 0.5) * effect.rightRatio + (isReverse ? 2 : 0)) * lag + 0.2 * rate));
                    audio.left[0] = audio.right[0] = isReverse ? 1.0e-5f : 0.0f;
                    std::ranges::copy (input, audio.left.begin() + start);
                    std::ranges::copy (input, audio.right.begin() + start);
                    const auto output = rig.play (std::move (audio));

                    for (int side = 0; side < 2; ++side)
                    {
                        const auto heard = Samples (side == 0 ? output.left : output.right).subspan (start);
                        const double sideLag = lag * (side == 0 ? 1.0 : effect.rightRatio);

                        if (isReverse)
                        {
                            // Backwards, the echo comes half a segment earlier; from there on each repeat
                            // passes the line once more.
                            const double guess = lag / 2.0 - static_cast<double> (input.size()) + lag;
                            const double first = lagOf (input, heard, guess, searchRadius (lag) + 200);
                            const double second = lagOf (input, heard, first + lag, searchRadius (lag));
                            EXPECT_NEAR (second - first, lag, 0.25);

                            if (repeats > 1)
                            {
                                EXPECT_NEAR (
                                    lagOf (input, heard, first + (repeats - 1) * lag, searchRadius (repeats * lag))
                                        - first,
                                    (repeats - 1) * lag, 1.0e-4 * rate);
                            }

                            continue;
                        }

                        // The multi-tap effect low-passes what passes it, and its echoes as well: they are heard
                        // against what it passes, after the low-pass on the echoes alone.
                        const bool isMultiTap = effect.type == FxType::multiTap;
                        const auto dry = isMultiTap ? heard.first (input.size() + 64) : Samples (input);
                        const double delay = isMultiTap ? dampingDelay (rate) : 0.0;
                        EXPECT_NEAR (lagOf (dry, heard, sideLag, searchRadius (sideLag)) - delay, sideLag, 0.25)
                            << side;

                        // In ping-pong, the left side's repeats alternate with the right one's, each taking its
                        // own time.
                        const double tenth = effect.type == FxType::pingPong
                                                 ? repeats * lag + (repeats - 1) * lag * 1.045
                                                 : repeats * lag;

                        if (side == 0 && repeats > 1)
                        {
                            EXPECT_NEAR (lagOf (dry, heard, tenth, searchRadius (tenth)) - delay, tenth, 1.0e-4 * rate);
                        }
                    }
                }
}
} // namespace marvolen::test

namespace marvolen::test
{
namespace
{
constexpr double tenMinutes = 600.0;
constexpr double steadyHz = 1000.0;

class HalfRateTone : public testing::TestWithParam<FxType>
{
};

INSTANTIATE_TEST_SUITE_P (EchoEffectsAndChorus, HalfRateTone,
                          testing::Values (FxType::delay, FxType::envelopeDelay, FxType::pingPong, FxType::reverseDelay,
                                           FxType::multiTap, FxType::chorus));
} // namespace

TEST_P (HalfRateTone, StaysBelowAMillionthThroughTenMinutesOfASineAtAWholeSampleTime)
{
    // A quarter at 120 bpm, 24000 samples at 48 kHz; the chorus at Mod 0 reads 672 samples back at 96 kHz.
    const bool isChorus = GetParam() == FxType::chorus;
    const float rate = isChorus ? 96000.0f : 48000.0f;
    // The envelope delay's second knob bends the time with the level, so there it stays at 0. The delay's and the
    // reverse delay's third knob is their damping, a trapezoidal low-pass whose zero at half the rate would hide the
    // tone, so it stays off. The multi-tap effect's echo always passes such a low-pass.
    const float secondKnob = GetParam() == FxType::envelopeDelay ? 0.0f : 0.5f;
    const bool thirdKnobDamps = GetParam() == FxType::delay || GetParam() == FxType::reverseDelay;
    const FxControls controls = isChorus
                                    ? FxControls { 0.3f, 0, 0.5f, 0, 0.5f, 1 }
                                    : FxControls { syncKnob (6), secondKnob, thirdKnobDamps ? 0.0f : 0.5f, 0.5f, 1, 1 };
    EffectRig rig (GetParam(), controls, rate, 512);
    rig->setBpm (120.0f);

    const auto heard =
        lastSecondOfSine (tenMinutes, steadyHz, rate, [&] (StereoBlock block) { rig->processFx (block); });
    EXPECT_LT (halfRateAmplitude (heard), 1.0e-6);
}
} // namespace marvolen::test

/*
 * Plays test signals through a delay mode and turns what comes out into a list of echoes with
 * times and gains. The constructor makes the settings, prepares the unit and plays silence until
 * its glides have ended. expectEchoes then sends in a blip, and findEchoes and expectSame compare
 * each side with the list. Whatever still sounds from an earlier call would be counted as an echo,
 * so the lines must be quiet first.
 */
#include "DelayRig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace marvolen::test
{
namespace
{
constexpr int blockSize = 128;
constexpr double blipHz = 1500.0;
constexpr double blipSeconds = 0.004;
constexpr float blipLevel = 0.1f;
constexpr float quietestEcho = 0.02f * blipLevel;

// From the first sample over the threshold it takes the peak within one blip length, then skips
// that length, so echoes closer together merge. A blip peaks at its middle: at 48 kHz its 192
// samples peak at 96, and a peak at 1536 means (1536 - 96) / 48000 = 0.03 s. The gain keeps its
// sign.
Echoes findEchoes (Samples audio, int blipLength, double rate)
{
    Echoes echoes;

    for (std::size_t i = 0; i + blipLength < audio.size(); ++i)
        if (std::abs (audio[i]) > quietestEcho)
        {
            const auto top = i + peakPosition (audio.subspan (i, blipLength));
            echoes.push_back ({ (static_cast<int> (top) - blipLength / 2) / rate, audio[top] / blipLevel });
            i += blipLength;
        }

    return echoes;
}

void expectSame (const Echoes& heard, const Echoes& expected, const char* side)
{
    ASSERT_EQ (heard.size(), expected.size()) << side;

    for (std::size_t i = 0; i < heard.size(); ++i)
    {
        // The peak of an echo is found to a sample or so.
        EXPECT_NEAR (heard[i].seconds, expected[i].seconds, 5.0e-5) << side << i;
        // Dividing also catches an echo of the wrong sign, and needs expected gains other than 0.
        EXPECT_NEAR (heard[i].gain / expected[i].gain, 1.0, 0.035) << side << i;
    }
}
} // namespace

DelayRig::DelayRig (std::unique_ptr<Marvolen_DelayModeBase> unitToPlay, const Settings& settings, Setup setupToUse)
    : unit (std::move (unitToPlay)), setup (std::move (setupToUse))
{
    // Settings can come before or after prepareToPlay, so that a test can cover both orders.
    if (setup.settingsFirst)
        set (settings);

    unit->prepareToPlay (setup.rate, blockSize);

    if (! setup.settingsFirst)
        set (settings);

    settle();
}

void DelayRig::set (const Settings& settings)
{
    for (const auto& [number, value] : settings)
        unit->setParameter (number, value);
}

Audio DelayRig::play (Audio input)
{
    return render (std::move (input), blockSize, [&] (StereoBlock block) { unit->process (block, setup.modulation); });
}

void DelayRig::settle()
{
    wait (ModulationBlock (setup.modulation).anyOn() ? 3.0 : 1.6);
}

void DelayRig::expectEchoes (double seconds, const Echoes& left, const Echoes& right, float leftInput, float rightInput)
{
    const int length = samples (blipSeconds);
    auto audio = silence (samples (seconds));

    for (int i = 0; i < length; ++i)
    {
        // This is pi times the time from the blip's middle. The squared cosine falls to 0 at 2 ms
        // on either side, so the tone starts and ends without a click.
        const double phase = std::numbers::pi * (i - length / 2) / setup.rate;
        const double blip = std::cos (2.0 * blipHz * phase) * std::pow (std::cos (phase / blipSeconds), 2.0);
        audio.left[i] = blipLevel * leftInput * static_cast<float> (blip);
        audio.right[i] = blipLevel * rightInput * static_cast<float> (blip);
    }

    audio = play (std::move (audio));
    expectSame (findEchoes (audio.left, length, setup.rate), left, "left ");
    expectSame (findEchoes (audio.right, length, setup.rate), right, "right ");
}

// Undoes a knob curve of maximum * position ^ 0.7. An amount of 0.5 with a maximum of 1.1 gives a
// position of about 0.324.
float feedbackKnob (double amount, double maximum)
{
    return static_cast<float> (std::pow (amount / maximum, 1.0 / 0.7));
}
} // namespace marvolen::test

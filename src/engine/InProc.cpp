/*
 * Filters a block first, then applies drive and level, each smoothed by a ramp and open to
 * modulation. The cutoff settings are kept in the two filters; when a modulation slot is on,
 * filterModulated plays them with swept coefficients instead, which it refreshes between stretches
 * of samples. A block that is as good as silent skips all of this and empties the filters.
 */
#include "engine/InProc.h"

#include "dsp/Curves.h"

namespace marvolen
{
namespace
{
// About -115 dB relative to a peak of 1.
constexpr float silenceThreshold = 1.8e-6f;
constexpr float levelRangeDb = 60.0f;
constexpr float maxDriveDb = 12.0f;
// Less than the factor of about 4 that an unmodulated drive reaches at 12 dB.
constexpr float maxModulatedDrive = 3.0f;
constexpr float cutAmountExponent = 2.5f;
} // namespace

Marvolen_InProc::Marvolen_InProc()
{
    sampleRateChanged();
    levelGain.setTarget (1.0f);
    driveGain.setTarget (1.0f);
}

void Marvolen_InProc::sampleRateChanged()
{
    const float rate = getSampleRate();

    lowCut.setSampleRate (rate);
    highCut.setSampleRate (rate);
    lowCutSweep.setSampleRate (rate);
    highCutSweep.setSampleRate (rate);
    resetFilters();

    for (auto* gain : { &levelGain, &driveGain })
        gain->prepare (rate, gainRampSeconds);

    for (auto* amounts : { &levelAmounts, &driveAmounts, &lowCutAmounts, &highCutAmounts })
        amounts->prepare (rate);
}

void Marvolen_InProc::parameterChanged (ParamId id, float value)
{
    switch (id)
    {
        case "input_level"_id:
            // Gives about 0 dB at 1, -30 dB at 0.25 and -60 dB at 0.
            return levelGain.setTarget (decibelsToGain (approxSqrt (value) * levelRangeDb - levelRangeDb));
        case "input_level_mod1"_id: return levelAmounts.setTarget (0, bipolarAmount (value));
        case "input_level_mod2"_id: return levelAmounts.setTarget (1, bipolarAmount (value));

        // Half way up is 6 dB, a factor of about 2.
        case "input_drive"_id: return driveGain.setTarget (decibelsToGain (maxDriveDb * value));
        case "input_drive_mod1"_id: return driveAmounts.setTarget (0, bipolarAmount (value));
        case "input_drive_mod2"_id: return driveAmounts.setTarget (1, bipolarAmount (value));

        case "input_hp"_id: return lowCut.setCutoff (logCurve (value, 20.0f, 3000.0f));
        case "input_hp_mod1"_id: return lowCutAmounts.setTarget (0, bipolarPowerCurve (value, cutAmountExponent));
        case "input_hp_mod2"_id: return lowCutAmounts.setTarget (1, bipolarPowerCurve (value, cutAmountExponent));

        case "input_lp"_id: return highCut.setCutoff (logCurve (value, 100.0f, 18000.0f));
        case "input_lp_mod1"_id: return highCutAmounts.setTarget (0, bipolarPowerCurve (value, cutAmountExponent));
        case "input_lp_mod2"_id: return highCutAmounts.setTarget (1, bipolarPowerCurve (value, cutAmountExponent));

        default: return;
    }
}

void Marvolen_InProc::processSection (StereoBlock block, const ModulationBlock& modulation)
{
    // All ramps advance before the test for silence, so a change made during silence is not held
    // back until sound returns.
    const float level = levelGain.next();
    const float drive = driveGain.next();
    const auto levelSum = levelAmounts.next (modulation);
    const auto driveSum = driveAmounts.next (modulation);
    const auto lowCutSum = lowCutAmounts.next (modulation);
    const auto highCutSum = highCutAmounts.next (modulation);

    if (peakMagnitude (block) <= silenceThreshold)
    {
        // No filter memory from before the silence is carried into the next sound.
        resetFilters();

        // These ramps run twice as fast through silence.
        levelGain.next();
        driveGain.next();
        levelAmounts.next (modulation);
        return;
    }

    // A slot that is on sweeps the filters even with amounts of 0, which lifts the low cut by 10 Hz.
    if (modulation.anyOn())
        filterModulated (block, lowCutSum, highCutSum);
    else
        applyCuts (block, lowCut, highCut);

    // Modulated drive stays within 1 to 3, so it does not attenuate, while modulated level stays
    // within 0 to 1.
    applyModulatedGain (block, drive, driveSum, 1.0f, maxModulatedDrive);
    applyModulatedGain (block, level, levelSum, 0.0f, 1.0f);
}

void Marvolen_InProc::filterModulated (StereoBlock block, const ModulationSum& lowCutSum,
                                       const ModulationSum& highCutSum)
{
    // The loop runs on copies, which have to be written back at the end, or the next block would
    // go on from old filter memory.
    auto low = lowCut;
    auto high = highCut;

    const auto refresh = [&] (int i)
    {
        // Two amounts can add up to more than 1, so a sum of 1.6 is taken as 1. The coefficients
        // are members and so outlast the block, until the next refresh replaces them.
        lowCutCoefficient = lowCutSweep.updateModulatedCoefficient (low.getCutoff(), clip (lowCutSum[i], -1, 1));
        highCutCoefficient = highCutSweep.updateModulatedCoefficient (high.getCutoff(), clip (highCutSum[i], -1, 1));
    };

    const auto play = [&] (int start, int end)
    {
        for (int i = start; i < end; ++i)
        {
            const Stereo input = block.frame (i);
            // The low cut is the input minus its own low-passed copy; the high cut then filters
            // the result.
            block.setFrame (i, high.lowpass (input - low.lowpass (input, lowCutCoefficient), highCutCoefficient));
        }
    };

    refreshes.forEachStretch (block.numSamples, refresh, play);
    lowCut = low;
    highCut = high;
}

void Marvolen_InProc::resetFilters()
{
    lowCut.reset();
    highCut.reset();
    refreshes.restart();
}
} // namespace marvolen

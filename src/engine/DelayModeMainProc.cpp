/*
 * Runs a stereo block through the one selected delay unit, then boosts, balances and scales it in
 * place. Parameter changes either set a target for this stage's own ramps or go through the route
 * table to the units. Tempo and preparation reach all six units, so that a mode is ready when it
 * is selected, while only the current one processes audio.
 */
#include "engine/DelayModeMainProc.h"

#include "engine/DelayModeRoutes.h"

namespace marvolen
{
namespace
{
using DelayModeRoutes::numModes;

constexpr double panRampSeconds = 0.0008;
constexpr float panAmountExponent = 3.0f;
constexpr float maxGainDb = 20.0f;

/** Modulation limits the level to 1, so only an unmodulated level reaches this. */
constexpr float maxOutputLevel = 1.1f;

/** A linear balance, which halves both sides at the centre. */
void applyPan (StereoBlock block, float position, const ModulationSum& modulation)
{
    // Position 0.25 gives a gain of 0.75 on the left and 0.25 on the right.
    if (! modulation.isActive())
        return applyGain (block, 1.0f - position, position);

    for (int i = 0; i < block.numSamples; ++i)
    {
        // The limits keep a gain from turning negative and flipping the phase: 0.8 plus 0.5 is
        // held at 1, which mutes the left side.
        const float modulated = clip (position + modulation[i], 0.0f, 1.0f);
        block.left[i] *= 1.0f - modulated;
        block.right[i] *= modulated;
    }
}
} // namespace

Marvolen_DelayModeMainProc::Marvolen_DelayModeMainProc()
{
    // The base class constructor cannot reach this override, so the first preparation is called
    // here.
    sampleRateChanged();
    gain.setTarget (1.0f);
    pan.setTarget (0.5f);
    outputLevel.setTarget (1.0f);
}

void Marvolen_DelayModeMainProc::sampleRateChanged()
{
    const float rate = getSampleRate();

    for (int mode = 0; mode < numModes; ++mode)
        unit (mode).prepareToPlay (rate, getMaxBlockSize());

    gain.prepare (rate, gainRampSeconds);
    pan.prepare (rate, panRampSeconds);
    outputLevel.prepare (rate, gainRampSeconds);
    panAmounts.prepare (rate);
    outputAmounts.prepare (rate);
}

Marvolen_DelayModeBase& Marvolen_DelayModeMainProc::unit (int mode)
{
    // The order has to match DelayModeRoutes::Mode, and callers must pass 0 to 5.
    Marvolen_DelayModeBase* const units[numModes] = { &simpleUnit, &dualUnit,    &multiTapUnit,
                                                      &lofiUnit,   &formantUnit, &pmUnit };
    return *units[mode];
}

void Marvolen_DelayModeMainProc::parameterChanged (ParamId id, float value)
{
    switch (id)
    {
        // Clipped before it becomes an index; the cast then drops any fraction, so 2.7 selects
        // mode 2.
        case "delay_enginetype"_id: return selectMode (static_cast<int> (clip (value, 0, numModes - 1)));
        case "delaymain_gain"_id: return gain.setTarget (decibelsToGain (maxGainDb * amountCurve (value)));

        case "delaymain_pan"_id: return pan.setTarget (value);
        case "delaymain_panmod1"_id: return panAmounts.setTarget (0, bipolarPowerCurve (value, panAmountExponent));
        case "delaymain_panmod2"_id: return panAmounts.setTarget (1, bipolarPowerCurve (value, panAmountExponent));
        // Off pans the input of the delay, on pans its output.
        case "delaymain_panlocation"_id: panBeforeUnit = ! isOn (value); return;

        case "delaymain_out"_id: return outputLevel.setTarget (amountCurve (value));
        case "delaymain_outmod1"_id: return outputAmounts.setTarget (0, bipolarAmount (value));
        case "delaymain_outmod2"_id: return outputAmounts.setTarget (1, bipolarAmount (value));

        default: return routeToUnits (id, value);
    }
}

void Marvolen_DelayModeMainProc::routeToUnits (ParamId id, float value)
{
    using namespace DelayModeRoutes;

    const auto route = std::ranges::find (routes, id, &Route::id);

    if (route == routes.end())
        return;

    // A shared route has no unit of its own: its mode equals numModes, which must not reach
    // unit().
    if (route->mode != shared)
        return unit (route->mode).setParameter (route->number, value);

    for (const auto mode : { simple, dual, multiTap, lofi, formant })
        unit (mode).setParameter (route->number, value);
}

void Marvolen_DelayModeMainProc::selectMode (int mode)
{
    // A mode is emptied as it is left, so it starts silent however soon it returns.
    if (mode != currentMode)
        clearCurrentMode();

    currentMode = mode;
}

void Marvolen_DelayModeMainProc::clearCurrentMode()
{
    unit (currentMode).reset();
}

void Marvolen_DelayModeMainProc::setBpm (float newBpm)
{
    // Written as a negation so that NaN is turned away along with 0 and below.
    if (! (newBpm > 0.0f) || newBpm == bpm)
        return;

    bpm = newBpm;

    for (int mode = 0; mode < numModes; ++mode)
        unit (mode).setBpm (bpm);
}

void Marvolen_DelayModeMainProc::processSection (StereoBlock block, const ModulationBlock& modulation)
{
    // Both advance once per block, on whichever side of the unit the pan is applied.
    const float position = pan.next();
    const auto panSum = panAmounts.next (modulation);

    if (panBeforeUnit)
        applyPan (block, position, panSum);

    unit (currentMode).process (block, modulation);
    // The floor of 1 lets this step boost but not cut: a ramp value of 0.4 still plays at 1.
    applyGain (block, std::max (gain.next(), 1.0f));

    if (! panBeforeUnit)
        applyPan (block, position, panSum);

    applyModulatedGain (block, outputLevel.next() * maxOutputLevel, outputAmounts.next (modulation), 0.0f, 1.0f);
}
} // namespace marvolen

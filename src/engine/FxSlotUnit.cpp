/*
 * Keeps one effect of each type and lets only the selected one play and hear the knobs. The
 * control values are stored here, so that select can hand all of them to the next effect.
 * Switching the slot off only sets flags; processFx does the clearing at the next block.
 */
#include "engine/FxSlotUnit.h"

#include "dsp/Curves.h"

#include <utility>

namespace marvolen
{
// parameterChanged turns the distance from the first id into a control index, which needs ids
// without gaps.
static_assert ("fxslot1_button4"_id - "fxslot1_knob1"_id == numFxControls - 1);
static_assert ("fxslot2_button4"_id - "fxslot2_knob1"_id == numFxControls - 1);

ZuFxLib_FxSlotUnit::ZuFxLib_FxSlotUnit (int slotIndex)
    : onOffId ("fxslot#_onoff"_ids[slotIndex]), typeId ("fxslot#_fxtype"_ids[slotIndex]),
      firstControlId ("fxslot#_knob1"_ids[slotIndex])
{
    // effectOf indexes by type, so each effect has to stand at the place of its type.
    for (int index = 0; auto& effect : effects)
        effect = createEffect (fxTypeFromIndex (index++));
}

void ZuFxLib_FxSlotUnit::sampleRateChanged()
{
    for (auto& effect : effects)
        effect->prepareToPlay (getSampleRate(), getMaxBlockSize());
}

void ZuFxLib_FxSlotUnit::growBuffers()
{
    for (auto& effect : effects)
        effect->setMaxBlockSize (getMaxBlockSize());
}

void ZuFxLib_FxSlotUnit::parameterChanged (ParamId id, float value)
{
    if (isBetween (id, firstControlId, firstControlId + (numFxControls - 1)))
    {
        setControl (id - firstControlId, value);
    }
    else if (id == typeId)
    {
        select (fxTypeFromIndex (static_cast<int> (value)));
    }
    else if (id == onOffId)
    {
        slotOff = ! isOn (value);
        clearPending = slotOff;
    }
}

void ZuFxLib_FxSlotUnit::setControl (int index, float value)
{
    // The effect has this value already, and an echo would dip its feedback on hearing its time again.
    if (std::exchange (controls[index], value) == value)
        return;

    effectOf (currentType).setParameter (static_cast<FxControl> (index), value);
}

void ZuFxLib_FxSlotUnit::select (FxType type)
{
    if (type == currentType)
        return;

    // It forgets what it heard along with its settings, so that it starts from silence when it is selected again.
    effectOf (currentType).reset();
    // Must change before the loop, which sends the stored settings to the new effect.
    currentType = type;

    for (int index = 0; index < numFxControls; ++index)
        effectOf (currentType).setParameter (static_cast<FxControl> (index), controls[index]);
}

void ZuFxLib_FxSlotUnit::requestClear()
{
    effectOf (currentType).clearNow();
    effectOf (FxType::delay).requestClear();
}

void ZuFxLib_FxSlotUnit::processFx (StereoBlock block)
{
    auto& effect = effectOf (currentType);

    // Has to come before the return below, since it is switching the slot off that asks for this
    // clear.
    if (std::exchange (clearPending, false))
        effect.clearNow();

    if (slotOff || block.numSamples == 0)
        return;

    // Makes room for a block longer than those before, ahead of the effect using its buffers.
    setMaxBlockSize (block.numSamples);
    effect.setBpm (bpm);
    effect.processFx (block);
}
} // namespace marvolen

#pragma once

#include "engine/FxProcessorBase.h"
#include "fx/Effects.h"

namespace marvolen
{
/** One of the two effect slots. It holds an effect of every type, so that changing the type never allocates. */
class ZuFxLib_FxSlotUnit final : public ZuFxProcessorBase
{
public:
    explicit ZuFxLib_FxSlotUnit (int slotIndex);

    void parameterChanged (ParamId id, float value) override;

    /** Takes a tempo above 0. */
    void setBpm (float newBpm) { bpm = newBpm; }

    /** To be called for every block, also while the slot is off. */
    void processFx (StereoBlock block);

    /** Empties the selected effect at once, and the delay effect before it next plays, whichever type is selected:
        ahead of a preset load, nothing heard until then plays on. */
    void requestClear();

private:
    void sampleRateChanged() override;
    void growBuffers() override;
    void select (FxType type);
    void setControl (int index, float value);
    ZuFxLib_FxProcBase& effectOf (FxType type) { return *effects[static_cast<std::size_t> (type)]; }

    const ParamId onOffId, typeId, firstControlId;
    std::array<std::unique_ptr<ZuFxLib_FxProcBase>, numFxTypes> effects;
    std::array<float, numFxControls> controls {};
    FxType currentType = FxType::none;
    float bpm = defaultBpm;
    bool slotOff = false;
    bool clearPending = false;
};
} // namespace marvolen

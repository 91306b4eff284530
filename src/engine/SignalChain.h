/*
 * Declares the chain that owns its stages and dry buffers by value and drives them as a block
 * passes through process. Parameter, sample rate and block size changes come in through the
 * overrides of the base class, which hand them on to each stage.
 */
#pragma once

#include "engine/DelayModeMainProc.h"
#include "engine/FxSlotUnit.h"
#include "engine/InProc.h"
#include "engine/OutputStage.h"
#include "engine/modulation/ModSigGenProc.h"
#include "engine/post_filters/PostFilterProc.h"

namespace marvolen
{
/** Every stage of the plug-in, and the order in which a block passes them. Single-threaded, like the stages. */
class SignalChain final : public ZuFxProcessorBase
{
public:
    SignalChain();

    void parameterChanged (ParamId id, float value) override;
    // Works in place: the block holds the input on entry and the finished output on return.
    void process (StereoBlock block, const Transport& transport);
    void clearDelayAndFxState();

    ModulatorReadout getModulatorReadout (int slot) const { return modGenerators.getReadout (slot); }

private:
    static constexpr std::size_t numFxSlots = 2;

    enum class Placement
    {
        beforeDelay,
        afterDelay
    };

    void sampleRateChanged() override;
    void growBuffers() override;
    std::array<ZuFxProcessorBase*, 7> stages();

    void followTempo (const Transport& transport);
    StereoBlock takeInput (StereoBlock block);
    void processEffects (StereoBlock block, Placement placement);
    void processDelay (StereoBlock block, const ModulationBlock& modulation);

    Marvolen_ModSigGenProc modGenerators;
    Marvolen_InProc inputStage;
    Marvolen_DelayModeMainProc delayModeProcessor;
    std::array<ZuFxLib_FxSlotUnit, numFxSlots> effectSlots { ZuFxLib_FxSlotUnit (0), ZuFxLib_FxSlotUnit (1) };
    Marvolen_PostFilterProc postFilterProcessor;
    OutputStage outputStage;

    // Says which of the two effect passes in process runs each slot.
    std::array<Placement, numFxSlots> slotPlacements { Placement::afterDelay, Placement::afterDelay };
    // As long as the largest block. The dry copy of the current block lies here until outputStage
    // has used it up.
    std::vector<float> dryLeft, dryRight;
};
} // namespace marvolen

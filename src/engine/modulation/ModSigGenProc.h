#pragma once

#include "dsp/Modulation.h"
#include "engine/FxProcessorBase.h"
#include "engine/Transport.h"
#include "engine/modulation/ModSlot.h"

#include <vector>

namespace marvolen
{
/** The two modulation slots, and the low-pass that smooths each of them. */
class Marvolen_ModSigGenProc final : public ZuFxProcessorBase
{
public:
    Marvolen_ModSigGenProc();

    void parameterChanged (ParamId id, float value) override;

    /** The followers listen to the input. The result is valid until the next call; a slot that is off gives zeros. */
    ModulationBlock processModSignals (StereoBlock input, const Transport& transport);

    ModulatorReadout getReadout (int slot) const { return slots[static_cast<std::size_t> (slot)].getReadout(); }

private:
    void sampleRateChanged() override;
    void growBuffers() override;

    template <typename Source1, typename Source2>
    void smooth (Source1& source1, Source2& source2, StereoBlock output);

    std::array<ModSlot, numModSlots> slots { ModSlot (0), ModSlot (1) };
    std::array<std::vector<float>, numModSlots> signals;
    Lanes smoothingState {};
};
} // namespace marvolen

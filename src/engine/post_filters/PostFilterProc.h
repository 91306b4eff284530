#pragma once

#include "engine/FxProcessorBase.h"
#include "engine/post_filters/PostFilter3BandEq.h"
#include "engine/post_filters/PostFilterHpLpUnit.h"
#include "engine/post_filters/PostFilterSvf.h"
#include "engine/post_filters/PostFilterTilt.h"

namespace marvolen
{
/** The optional filter on the wet signal. Each of its four types keeps its settings and state while another plays. */
class Marvolen_PostFilterProc final : public ZuFxProcessorBase
{
public:
    void parameterChanged (ParamId id, float value) override;
    void processSection (StereoBlock block, const ModulationBlock& modulation);

private:
    void sampleRateChanged() override;

    /** In the order of the type parameter. */
    std::array<PostFilterProcBase*, 4> units() { return { &cuts, &equaliser, &stateVariable, &tilt }; }

    PostFilterHpLpUnit cuts;
    PostFilter3BandEq equaliser;
    PostFilterSvf stateVariable;
    PostFilterTilt tilt;

    bool on = false;
    std::size_t filterType = 0;
};
} // namespace marvolen

#include "fx/Effects.h"

namespace marvolen
{
namespace
{
/** The effect of an empty slot. */
class ZuFxLib_BlankProc final : public ZuFxLib_FxProcBase
{
public:
    void setParameter (FxControl, float) override {}
    void processFx (StereoBlock) override {}
    void reset() override {}

private:
    void sampleRateChanged() override {}
};
} // namespace

std::unique_ptr<ZuFxLib_FxProcBase> createEffect (FxType type)
{
    switch (type)
    {
        default: return std::make_unique<ZuFxLib_BlankProc>();
    }
}
} // namespace marvolen

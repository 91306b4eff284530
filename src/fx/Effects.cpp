/*
 * Turns an effect type into a new processor through a single switch and supplies a blank effect
 * for a slot that has none. The caller receives every effect through the common base class, so it
 * can treat an empty slot like a filled one. A further type needs its include above and its own
 * case below.
 */
#include "fx/Effects.h"

#include "fx/distortion/FoldBackerProc.h"
#include "fx/distortion/LofiProc.h"
#include "fx/distortion/OverDriveProc.h"
#include "fx/dynamics/CompressorProc.h"
#include "fx/dynamics/EnvShaperProc.h"
#include "fx/dynamics/GateProc.h"
#include "fx/echo/EnvDelayProc.h"
#include "fx/echo/MTapDelayProc.h"
#include "fx/echo/PingPongDelayProc.h"
#include "fx/echo/ReverseDelayProc.h"
#include "fx/echo/SimpleDelayProc.h"
#include "fx/filter/OnePoleFilterProc.h"
#include "fx/filter/VowelProc.h"
#include "fx/modulation/ChorusProc.h"
#include "fx/modulation/CombProc.h"
#include "fx/modulation/FlangerProc.h"
#include "fx/modulation/PhaserProc.h"
#include "fx/modulation/RndPannerProc.h"
#include "fx/modulation/TremoloPanProc.h"
#include "fx/pitch/FreqShifterProc.h"
#include "fx/pitch/PitchShifterProc.h"
#include "fx/pitch/RingModProc.h"
#include "fx/reverb/ReverbProc.h"

namespace marvolen
{
namespace
{
/** The effect of an empty slot. */
class ZuFxLib_BlankProc final : public ZuFxLib_FxProcBase
{
public:
    // The blank effect has no settings or state, so the calls that set, reset or clear have
    // nothing to do.
    void setParameter (FxControl, float) override {}
    // The block is processed in place, so an empty body passes the sound through unchanged and
    // does not silence it.
    void processFx (StereoBlock) override {}
    void reset() override {}
    void clearNow() override {}

private:
    void sampleRateChanged() override {}
};
} // namespace

// Each call builds a separate object and hands its ownership to the caller. It allocates memory,
// which can take an unpredictable time, so it is no call for the audio thread. make_unique throws
// if the memory runs out, so the result is never null.
std::unique_ptr<ZuFxLib_FxProcBase> createEffect (FxType type)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // a type without a case.
    switch (type)
    {
        case FxType::delay: return std::make_unique<ZuFxLib_SimpleDelayProc>();
        case FxType::envelopeDelay: return std::make_unique<ZuFxLib_EnvDelayProc>();
        case FxType::pingPong: return std::make_unique<ZuFxLib_PingPongDelayProc>();
        case FxType::reverseDelay: return std::make_unique<ZuFxLib_ReverseDelayProc>();
        case FxType::reverb: return std::make_unique<ZuFxLib_ReverbProc>();
        case FxType::chorus: return std::make_unique<ZuFxLib_ChorusProc>();
        case FxType::flanger: return std::make_unique<ZuFxLib_FlangerProc>();
        case FxType::phaser: return std::make_unique<ZuFxLib_PhaserProc>();
        case FxType::comb: return std::make_unique<ZuFxLib_CombProc>();
        case FxType::tremoloPan: return std::make_unique<ZuFxLib_TremoloPanProc>();
        case FxType::randomPan: return std::make_unique<ZuFxLib_RndPannerProc>();
        case FxType::ringModulator: return std::make_unique<ZuFxLib_RingModProc>();
        // Type and class names do not always match: formant builds the vowel effect here, and
        // clipper builds the fold-back effect below.
        case FxType::formant: return std::make_unique<ZuFxLib_VowelProc>();
        case FxType::highLowPass: return std::make_unique<ZuFxLib_OnePoleFilterProc>();
        case FxType::frequencyShifter: return std::make_unique<ZuFxLib_FreqShifterProc>();
        case FxType::pitchShifter: return std::make_unique<ZuFxLib_PitchShifterProc>();
        case FxType::clipper: return std::make_unique<ZuFxLib_FoldBackerProc>();
        case FxType::lofi: return std::make_unique<ZuFxLib_LofiProc>();
        case FxType::overdrive: return std::make_unique<ZuFxLib_OverDriveProc>();
        case FxType::compressor: return std::make_unique<ZuFxLib_ZuCompressorProc>();
        case FxType::envelopeShaper: return std::make_unique<ZuFxLib_EnvShaperProc>();
        case FxType::gate: return std::make_unique<ZuFxLib_GateProc>();
        case FxType::multiTap: return std::make_unique<ZuFxLib_MTapDelayProc>();
        // Leaves the switch for the shared return below instead of building the blank effect here.
        case FxType::none: break;
    }

    // Reached by none and also by a value that matches no case, so an unknown type acts as an
    // empty slot.
    return std::make_unique<ZuFxLib_BlankProc>();
}
} // namespace marvolen

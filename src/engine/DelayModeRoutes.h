/*
 * Holds a constant table that joins a parameter id to a delay mode and to the number by which that
 * mode's unit knows it. Marvolen_DelayModeMainProc searches it for an incoming id and passes the
 * value to setParameter of the unit found, or of five units for a shared row. The numbers come
 * from the units' own enumerations, so modes can have them in common: "simple_timerange" and
 * "lofi_timerange" both become timeRange. An id without a row is ignored by that search.
 */
#pragma once

#include "delay/FormantDelayUnit.h"
#include "delay/LofiDelayUnit.h"
#include "delay/MTapDelayUnit.h"
#include "delay/PmDelayUnit.h"
#include "params/ParamId.h"

// Which delay mode hears which parameter, and under what number.
namespace marvolen::DelayModeRoutes
{
/** In the order of "delay_enginetype". */
enum Mode
{
    // The values run from 0 without gaps and index the array in Marvolen_DelayModeMainProc::unit,
    // so both lists must keep the same order.
    simple,
    // Its second delay line uses the numbers of the first, raised by lineB.
    dual,
    // The eight taps take consecutive numbers, from firstTap for the first to firstTap + 7 for the
    // eighth.
    multiTap,
    lofi,
    formant,
    // Has feedback and a high cut for each of its two lines, but no row for a feedback low cut or
    // cross feedback.
    pm,
    // Comes to 6: the size of the unit array, and one above the highest mode that can be selected.
    numModes
};

/** Goes to every mode but the pitch-modulated one, which has feedback settings of its own. */
inline constexpr Mode shared = numModes;

// As an example, "dual_time2mod1" leads to the dual unit under the number lineB + timeMod1.
struct Route
{
    // Has to be unique in the table, as the search stops at the first match.
    ParamId id;
    // Either a mode that indexes a unit or shared, which has to be tested for before any indexing.
    Mode mode;
    // Has a meaning only together with the mode. It is a plain int because it can be a sum, such
    // as lineB + delayTime.
    int number;
};

using enum Marvolen_DelayModeBase::Parameter;
using enum ZuMTapDelayUnit::OwnParameter;
using enum ZuLofiDelayUnit::OwnParameter;
using enum ZuFormantDelayUnit::OwnParameter;
using enum ZuPmDelayUnit3::OwnParameter;

// The distance from a parameter of the first line to the same one of the second, used by the dual
// and pm rows. Shared rows carry no offset, so the dual unit gets its feedback under the plain
// number.
inline constexpr int lineB = Marvolen_DelayModeBase::lineB;

/** "formant_timeoffset" and "pm_holdlevel" are only stored, so they have no route. */
inline constexpr auto routes = std::to_array<Route> ({
    { "delayshared_feedback"_id, shared, feedback },
    { "delayshared_fbmod1"_id, shared, feedbackMod1 },
    { "delayshared_fbmod2"_id, shared, feedbackMod2 },
    { "delayshared_xfeedback"_id, shared, crossFeedback },
    { "delayshared_fbhp"_id, shared, feedbackLowCut },
    { "delayshared_fblp"_id, shared, feedbackHighCut },

    { "simple_timerange"_id, simple, timeRange },
    { "simple_delaytime"_id, simple, delayTime },
    { "simple_timemod1"_id, simple, timeMod1 },
    { "simple_timemod2"_id, simple, timeMod2 },
    { "simple_timesync"_id, simple, timeSync },
    { "simple_timepingpong"_id, simple, pingPong },
    { "simple_timeoffset"_id, simple, timeOffset },

    { "dual_timerange1"_id, dual, timeRange },
    { "dual_delaytime1"_id, dual, delayTime },
    { "dual_time1mod1"_id, dual, timeMod1 },
    { "dual_time1mod2"_id, dual, timeMod2 },
    { "dual_time1sync"_id, dual, timeSync },
    { "dual_timepingpong"_id, dual, pingPong },
    { "dual_timerange2"_id, dual, lineB + timeRange },
    { "dual_delaytime2"_id, dual, lineB + delayTime },
    { "dual_time2mod1"_id, dual, lineB + timeMod1 },
    { "dual_time2mod2"_id, dual, lineB + timeMod2 },
    { "dual_time2sync"_id, dual, lineB + timeSync },
    { "dual_timepingpong2"_id, dual, lineB + pingPong },

    { "mtap_timerange"_id, multiTap, timeRange },
    { "mtap_delaytime"_id, multiTap, delayTime },
    { "mtap_timemod1"_id, multiTap, timeMod1 },
    { "mtap_timemod2"_id, multiTap, timeMod2 },
    { "mtap_timesync"_id, multiTap, timeSync },
    { "mtap_spread"_id, multiTap, tapSpread },
    { "mtap_tap1"_id, multiTap, firstTap },
    { "mtap_tap2"_id, multiTap, firstTap + 1 },
    { "mtap_tap3"_id, multiTap, firstTap + 2 },
    { "mtap_tap4"_id, multiTap, firstTap + 3 },
    { "mtap_tap5"_id, multiTap, firstTap + 4 },
    { "mtap_tap6"_id, multiTap, firstTap + 5 },
    { "mtap_tap7"_id, multiTap, firstTap + 6 },
    { "mtap_tap8"_id, multiTap, firstTap + 7 },

    { "lofi_timerange"_id, lofi, timeRange },
    { "lofi_delaytime"_id, lofi, delayTime },
    { "lofi_timemod1"_id, lofi, timeMod1 },
    { "lofi_timemod2"_id, lofi, timeMod2 },
    { "lofi_timesync"_id, lofi, timeSync },
    { "lofi_timepingpong"_id, lofi, pingPong },
    { "lofi_timeoffset"_id, lofi, timeOffset },
    { "lofi_bit"_id, lofi, bitReduction },
    { "lofi_bitmod1"_id, lofi, bitMod1 },
    { "lofi_bitmod2"_id, lofi, bitMod2 },
    { "lofi_resample"_id, lofi, downSample },
    { "lofi_rsmod1"_id, lofi, downSampleMod1 },
    { "lofi_rsmod2"_id, lofi, downSampleMod2 },
    { "lofi_lofiprepost"_id, lofi, lofiPost },

    { "formant_timerange"_id, formant, timeRange },
    { "formant_delaytime"_id, formant, delayTime },
    { "formant_timemod1"_id, formant, timeMod1 },
    { "formant_timemod2"_id, formant, timeMod2 },
    { "formant_timesync"_id, formant, timeSync },
    { "formant_timepingpong"_id, formant, pingPong },
    { "formant_vowelleft"_id, formant, leftVowel },
    { "formant_vowelleftmod1"_id, formant, leftVowelMod1 },
    { "formant_vowelleftmod2"_id, formant, leftVowelMod2 },
    { "formant_vowelright"_id, formant, rightVowel },
    { "formant_vowelrightmod1"_id, formant, rightVowelMod1 },
    { "formant_vowelrightmod2"_id, formant, rightVowelMod2 },
    { "formant_vowelprepost"_id, formant, vowelPost },
    { "formant_vowelsmooth"_id, formant, vowelSmoothing },

    { "pm_delaytime1"_id, pm, delayTime },
    { "pm_time1mod1"_id, pm, timeMod1 },
    { "pm_time1mod2"_id, pm, timeMod2 },
    { "pm_fb1"_id, pm, feedback },
    { "pm_fb1mod1"_id, pm, feedbackMod1 },
    { "pm_fb1mod2"_id, pm, feedbackMod2 },
    { "pm_fbhicut1"_id, pm, feedbackHighCut },
    { "pm_mix1"_id, pm, mix },
    { "pm_pan1"_id, pm, pan },
    { "pm_phaseinv1"_id, pm, invertPhase },
    { "pm_delaytime2"_id, pm, lineB + delayTime },
    { "pm_time2mod1"_id, pm, lineB + timeMod1 },
    { "pm_time2mod2"_id, pm, lineB + timeMod2 },
    { "pm_fb2"_id, pm, lineB + feedback },
    { "pm_fb2mod1"_id, pm, lineB + feedbackMod1 },
    { "pm_fb2mod2"_id, pm, lineB + feedbackMod2 },
    { "pm_fbhicut2"_id, pm, lineB + feedbackHighCut },
    { "pm_mix2"_id, pm, lineB + mix },
    { "pm_pan2"_id, pm, lineB + pan },
    { "pm_phaseinv2"_id, pm, lineB + invertPhase },
    { "pm_timeadjust"_id, pm, timeAdjust },
    { "pm_timemul"_id, pm, timeMultiplier },
    { "pm_timelink"_id, pm, linkTimes },
    { "pm_hold"_id, pm, hold },
    { "pm_holdrev"_id, pm, holdReverse },
});
} // namespace marvolen::DelayModeRoutes

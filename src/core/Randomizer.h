#pragma once

#include "core/ParameterValues.h"

namespace juce
{
class Random;
}

namespace marvolen
{
/** The first eight choose sections; the others choose what may change within them. */
enum class RandomizerFlag
{
    input,
    ducker,
    delay,
    postFilter,
    mod1,
    mod2,
    fx1,
    fx2,
    delayFeedback,
    delayOutput,
    modKnobs,
    fxType
};

/** In the order of RandomizerFlag. */
inline constexpr std::array randomizerFlagKeys { "rnd1_in",      "rnd1_ducker",   "rnd1_delay",   "rnd1_filt",
                                                 "rnd1_mod1",    "rnd1_mod2",     "rnd1_fx1",     "rnd1_fx2",
                                                 "rnd1_delayfb", "rnd1_delayout", "rnd1_modknob", "rnd1_fxtype" };

using RandomizerFlags = std::array<bool, randomizerFlagKeys.size()>;

/** New values for the chosen sections: only for the delay mode, filter and modulators that are selected. */
ParameterChanges rollRandomValues (const RandomizerFlags& flags, const ParameterValues& current, juce::Random& random);
} // namespace marvolen

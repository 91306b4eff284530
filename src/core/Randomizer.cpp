#include "core/Randomizer.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace marvolen
{
namespace
{
/** The neighbours from first to last each get the normalised value lowest + span * r, with r from 0 up to 1. */
struct Rule
{
    ParamId first, last;
    float lowest, span;
    std::optional<RandomizerFlag> alsoNeeds;
};

constexpr Rule one (ParamId id, float lowest = 0.0f, float span = 1.0f)
{
    return { id, id, lowest, span, std::nullopt };
}

constexpr Rule all (ParamId first, ParamId last)
{
    return { first, last, 0.0f, 1.0f, std::nullopt };
}

/** The two modulation amounts that follow a control in the table. */
constexpr Rule amounts (ParamId firstAmount, float lowest = 0.0f, float span = 1.0f)
{
    return { firstAmount, firstAmount + 1, lowest, span, RandomizerFlag::modKnobs };
}

constexpr Rule gentleAmounts (ParamId firstAmount)
{
    return amounts (firstAmount, 0.1f, 0.79999995f);
}

constexpr Rule delayTime (ParamId id)
{
    return one (id, 0.05f, 0.95f);
}

struct Selection
{
    ParamId selector;
    int index;
};

/** Rules that apply while a section's flag is on and, where the section has a choice of units, theirs is selected. */
struct Group
{
    RandomizerFlag section;
    std::optional<Selection> selection;
    std::vector<Rule> rules;
    std::optional<RandomizerFlag> alsoNeeds = std::nullopt;
};

Group delayMode (int index, std::vector<Rule> rules)
{
    return { RandomizerFlag::delay, Selection { "delay_enginetype"_id, index }, std::move (rules) };
}

Group delayPart (RandomizerFlag part, std::vector<Rule> rules)
{
    return { RandomizerFlag::delay, std::nullopt, std::move (rules), part };
}

Group postFilter (int index, std::vector<Rule> rules)
{
    return { RandomizerFlag::postFilter, Selection { "postfilter_filtertype"_id, index }, std::move (rules) };
}

void addSlotGroups (std::vector<Group>& groups, std::size_t slot)
{
    const std::array modulators { all ("mod_lfo#_wave"_ids[slot], "mod_lfo#_phase"_ids[slot]),
                                  all ("mod_env#_atk"_ids[slot], "mod_env#_gain"_ids[slot]),
                                  all ("mod_stepseq#_dir"_ids[slot], "mod_stepseq#_step16"_ids[slot]),
                                  all ("mod_gridseq#_dir"_ids[slot], "mod_gridseq#_step16"_ids[slot]) };

    for (int type = 0; const auto& rule : modulators)
        groups.push_back ({ slot == 0 ? RandomizerFlag::mod1 : RandomizerFlag::mod2,
                            Selection { "mod_typemenu#"_ids[slot], type++ },
                            { rule } });

    const auto fxType = "fxslot#_fxtype"_ids[slot];
    groups.push_back ({ slot == 0 ? RandomizerFlag::fx1 : RandomizerFlag::fx2,
                        std::nullopt,
                        { { fxType, fxType, 0.0f, 0.96f, RandomizerFlag::fxType },
                          all ("fxslot#_knob1"_ids[slot], "fxslot#_button4"_ids[slot]) } });
}

std::vector<Group> makeGroups()
{
    // clang-format off
    std::vector<Group> groups {
        { RandomizerFlag::input, std::nullopt, {
            one ("input_level"_id, 0.85f, 0.14999998f), amounts ("input_level_mod1"_id, 0.35f, 0.4f),
            one ("input_drive"_id, 0.0f, 0.45f),        amounts ("input_drive_mod1"_id, 0.25f, 0.45f),
            one ("input_hp"_id, 0.0f, 0.45f),           amounts ("input_hp_mod1"_id, 0.15f, 0.6f),
            one ("input_lp"_id, 0.55f, 0.45f),          amounts ("input_lp_mod1"_id, 0.35f, 0.4f) } },

        delayMode (0, {
            one ("simple_timerange"_id), delayTime ("simple_delaytime"_id), gentleAmounts ("simple_timemod1"_id),
            all ("simple_timesync"_id, "simple_timeoffset"_id) }),
        delayMode (1, {
            one ("dual_timerange1"_id), delayTime ("dual_delaytime1"_id), gentleAmounts ("dual_time1mod1"_id),
            all ("dual_time1sync"_id, "dual_timepingpong2"_id),
            one ("dual_timerange2"_id), delayTime ("dual_delaytime2"_id), gentleAmounts ("dual_time2mod1"_id),
            one ("dual_time2sync"_id) }),
        delayMode (2, {
            one ("mtap_timerange"_id), delayTime ("mtap_delaytime"_id), gentleAmounts ("mtap_timemod1"_id),
            all ("mtap_timesync"_id, "mtap_tap8"_id) }),
        delayMode (3, {
            one ("lofi_timerange"_id), delayTime ("lofi_delaytime"_id), gentleAmounts ("lofi_timemod1"_id),
            all ("lofi_timesync"_id, "lofi_lofiprepost"_id),
            one ("lofi_bit"_id),                   gentleAmounts ("lofi_bitmod1"_id),
            one ("lofi_resample"_id, 0.0f, 0.87f), gentleAmounts ("lofi_rsmod1"_id) }),
        delayMode (4, {
            one ("formant_timerange"_id), delayTime ("formant_delaytime"_id), gentleAmounts ("formant_timemod1"_id),
            all ("formant_timesync"_id, "formant_vowelprepost"_id),
            one ("formant_vowelleft"_id),  amounts ("formant_vowelleftmod1"_id),
            one ("formant_vowelright"_id), amounts ("formant_vowelrightmod1"_id),
            one ("formant_vowelsmooth"_id, 0.0f, 0.85f) }),
        delayMode (5, {
            one ("pm_delaytime1"_id), gentleAmounts ("pm_time1mod1"_id),
            one ("pm_delaytime2"_id), gentleAmounts ("pm_time2mod1"_id),
            one ("pm_timeadjust"_id), one ("pm_timemul"_id), one ("pm_holdlevel"_id),
            one ("pm_fb1"_id), amounts ("pm_fb1mod1"_id), one ("pm_fbhicut1"_id, 0.38f, 0.62f),
            one ("pm_fb2"_id), amounts ("pm_fb2mod1"_id), one ("pm_fbhicut2"_id, 0.38f, 0.62f),
            one ("pm_phaseinv1"_id), one ("pm_phaseinv2"_id),
            one ("pm_mix1"_id, 0.6f, 0.39f), one ("pm_pan1"_id),
            one ("pm_mix2"_id, 0.6f, 0.39f), one ("pm_pan2"_id) }),

        delayPart (RandomizerFlag::delayOutput, {
            one ("delaymain_pan"_id), one ("delaymain_panlocation"_id), amounts ("delaymain_panmod1"_id),
            one ("delaymain_out"_id, 0.85f, 0.15f), amounts ("delaymain_outmod1"_id, 0.25f, 0.5f),
            one ("delaymain_gain"_id, 0.0f, 0.55f) }),
        delayPart (RandomizerFlag::delayFeedback, {
            one ("delayshared_feedback"_id, 0.45f, 0.485f), amounts ("delayshared_fbmod1"_id),
            one ("delayshared_xfeedback"_id),
            one ("delayshared_fbhp"_id, 0.0f, 0.5f), one ("delayshared_fblp"_id, 0.4f, 0.6f) }),

        postFilter (0, {
            one ("postfilter_hplp_locut"_id, 0.0f, 0.47f), one ("postfilter_hplp_hicut"_id, 0.45f, 0.55f) }),
        postFilter (1, {
            one ("postfilter_threeband_lowgain"_id, 0.2f, 0.57f),  one ("postfilter_threeband_lowfreq"_id),
            one ("postfilter_threeband_midgain"_id, 0.2f, 0.57f),  one ("postfilter_threeband_midfreq"_id),
            one ("postfilter_threeband_highgain"_id, 0.2f, 0.57f), one ("postfilter_threeband_highfreq"_id) }),
        postFilter (2, {
            one ("postfilter_svf_cf"_id), amounts ("postfilter_svf_cfmod1"_id),
            one ("postfilter_svf_reso"_id, 0.0f, 0.85f), one ("postfilter_svf_morph"_id) }),
        postFilter (3, {
            one ("postfilter_tilt_tilt"_id), one ("postfilter_tilt_crossfreq"_id) }),

        { RandomizerFlag::ducker, std::nullopt, { all ("ducker_sens"_id, "ducker_release"_id) } }
    };
    // clang-format on

    addSlotGroups (groups, 0);
    addSlotGroups (groups, 1);
    return groups;
}
} // namespace

ParameterChanges rollRandomValues (const RandomizerFlags& flags, const ParameterValues& current, juce::Random& random)
{
    const auto isOn = [&] (std::optional<RandomizerFlag> flag)
    { return ! flag || flags[static_cast<std::size_t> (*flag)]; };

    const auto isSelected = [&] (std::optional<Selection> unit)
    { return ! unit || current[unit->selector] == normalise (unit->selector, static_cast<float> (unit->index)); };

    ParameterChanges changes;

    for (const auto& group : makeGroups())
        if (isOn (group.section) && isOn (group.alsoNeeds) && isSelected (group.selection))
            for (const auto& rule : group.rules)
                if (isOn (rule.alsoNeeds))
                    for (auto id = rule.first; id <= rule.last; id = id + 1)
                        changes.push_back ({ id, rule.lowest + rule.span * random.nextFloat() });

    return changes;
}
} // namespace marvolen

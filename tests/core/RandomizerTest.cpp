/*
 * Pins which parameters a roll changes, between which limits, and what a reset restores. The first
 * two tests call rollRandomValues directly: flagsOn and selecting build its input, and matching
 * turns a pattern into the set of parameter names to compare with. Their generators have fixed
 * seeds, so these rolls repeat from run to run. The last test goes through the processor and the
 * flags it holds.
 */
#include "core/ProcessorFixture.h"

#include <set>

// With the sanitizers, g++ 12 warns wrongly about its own header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace marvolen::test
{
namespace
{
using Randomizer = ProcessorFixture;
using Names = std::set<std::string>;

// The pattern has to fit a whole name, so "input_lp" would not take in input_lp_mod1. A pattern
// that fits no name gives an empty set, not an error.
Names matching (const std::string& pattern)
{
    const std::regex expression (pattern);
    Names names;

    for (const auto id : allParamIds)
        if (const std::string name (ParamTable::getId (id)); std::regex_match (name, expression))
            names.insert (name);

    return names;
}

/** Only the flags whose keys, without "rnd1_", are listed. */
RandomizerFlags flagsOn (const std::string& keys)
{
    const auto wanted = juce::StringArray::fromTokens (keys, false);
    RandomizerFlags flags {};
    // The results land in the order of randomizerFlagKeys, so each flag sits at its key's index.
    // Cutting five characters turns "rnd1_in" into "in", and whole words are compared: "delay"
    // does not switch on delayfb.
    std::ranges::transform (randomizerFlagKeys, flags.begin(),
                            [&] (const char* key) { return wanted.contains (juce::String (key).substring (5)); });
    return flags;
}

/** Every selector at this index, or as near as it goes. */
ParameterValues selecting (int index)
{
    auto values = ParameterValues::defaults();

    // All four selectors get the index, because the caller's flags decide which of them matters.
    // The cap at 1 holds a selector with fewer choices at its last one.
    for (const auto id : { "delay_enginetype"_id, "postfilter_filtertype"_id, "mod_typemenu1"_id, "mod_typemenu2"_id })
        values[id] = std::min (normalise (id, static_cast<float> (index)), 1.0f);

    return values;
}

TEST (RandomValues, FlagsAndSelectedUnitsDecideWhatChanges)
{
    struct Case
    {
        const char* flags;
        int selected;
        const char* changed;
    };

    juce::Random random (1);

    // The index goes to all selectors, and the names that come back must be those of the pattern,
    // no more and no fewer. In the first row, four flags change nothing without a section's own
    // flag. Without modknob, (?!.*mod[12]) leaves out names with mod1 or mod2 after the prefix. In
    // the pm row, hold$ bars pm_hold alone, while holdrev and timelink bar whatever begins with
    // them.
    for (const auto& [flags, selected, changed] :
         std::initializer_list<Case> { { "delayfb delayout modknob fxtype", 0, "" },
                                       { "in", 0, "input_(level|drive|hp|lp)" },
                                       { "in modknob", 0, "input_.*" },
                                       { "ducker", 0, "ducker_(sens|attack|release)" },
                                       { "delay modknob", 0, "simple_.*" },
                                       { "delay modknob", 1, "dual_.*" },
                                       { "delay modknob", 2, "mtap_.*" },
                                       { "delay modknob", 3, "lofi_.*" },
                                       { "delay modknob", 4, "formant_.*" },
                                       { "delay modknob", 5, "pm_(?!hold$|holdrev|timelink).*" },
                                       { "delay delayfb", 3, "(lofi|delayshared)_(?!.*mod[12]).*" },
                                       { "delay delayout", 4, "(formant|delaymain)_(?!.*mod[12]).*" },
                                       { "delay delayfb delayout modknob", 0, "(simple|delayshared|delaymain)_.*" },
                                       { "filt", 0, "postfilter_hplp_.*" },
                                       { "filt", 1, "postfilter_threeband_.*" },
                                       { "filt", 2, "postfilter_svf_(cf|reso|morph)" },
                                       { "filt modknob", 2, "postfilter_svf_.*" },
                                       { "filt", 3, "postfilter_tilt_.*" },
                                       { "mod1", 0, "mod_lfo1_.*" },
                                       { "mod2", 1, "mod_env2_.*" },
                                       { "mod1 mod2", 2, "mod_stepseq.*" },
                                       { "mod1 mod2", 3, "mod_gridseq.*" },
                                       { "mod1 mod2", 4, "" },
                                       { "fx1", 0, "fxslot1_(knob|button)." },
                                       { "fx2 fxtype", 0, "fxslot2_(fxtype|knob.|button.)" } })
    {
        Names names;

        for (const auto& change : rollRandomValues (flagsOn (flags), selecting (selected), random))
            names.emplace (ParamTable::getId (change.id));

        EXPECT_EQ (names, matching (changed)) << flags << ", unit " << selected;
    }
}

TEST (RandomValues, FillTheirRangesAndStayInThem)
{
    struct Limits
    {
        const char* pattern;
        float lowest, highest;
    };

    // A later row overrides an earlier one.
    std::map<std::string, std::pair<float, float>> expected;

    // The row for ".*" has to come first: it gives every parameter 0 to 1, and a later row
    // replaces that. So input_level ends at 0.85 to 1.
    for (const auto& [pattern, lowest, highest] :
         std::initializer_list<Limits> { { ".*", 0.0f, 1.0f },
                                         { "input_level|delaymain_out", 0.85f, 1.0f },
                                         { "input_(level|lp)_mod.", 0.35f, 0.75f },
                                         { "input_(drive|hp)", 0.0f, 0.45f },
                                         { "input_drive_mod.", 0.25f, 0.7f },
                                         { "input_hp_mod.", 0.15f, 0.75f },
                                         { "input_lp", 0.55f, 1.0f },
                                         { "(?!pm).*_delaytime.?", 0.05f, 1.0f },
                                         { ".*_(time.?|bit|rs)mod.", 0.1f, 0.9f },
                                         { "lofi_resample", 0.0f, 0.87f },
                                         { "formant_vowelsmooth|postfilter_svf_reso", 0.0f, 0.85f },
                                         { "pm_fbhicut.", 0.38f, 1.0f },
                                         { "pm_mix.", 0.6f, 0.99f },
                                         { "delaymain_outmod.", 0.25f, 0.75f },
                                         { "delaymain_gain", 0.0f, 0.55f },
                                         { "delayshared_feedback", 0.45f, 0.935f },
                                         { "delayshared_fbhp", 0.0f, 0.5f },
                                         { "delayshared_fblp", 0.4f, 1.0f },
                                         { "postfilter_hplp_locut", 0.0f, 0.47f },
                                         { "postfilter_hplp_hicut", 0.45f, 1.0f },
                                         { "postfilter_threeband_.*gain", 0.2f, 0.77f },
                                         { "fxslot._fxtype", 0.0f, 0.96f } })
        for (const auto& name : matching (pattern))
            expected[name] = { lowest, highest };

    RandomizerFlags everything;
    everything.fill (true);
    juce::Random random (2);
    std::map<ParamId, std::vector<float>> rolled;

    // Each of the six indices gets 3000 rounds, enough for parameters rolled at just one of them.
    // If rolls are even over 0 to 1, the chance that 3000 of them all miss the lowest 0.004 is
    // 0.996^3000, about 6 in a million.
    for (int round = 0; round < 18000; ++round)
        for (const auto [id, value] : rollRandomValues (everything, selecting (round % 6), random))
            rolled[id].push_back (value);

    for (const auto& [id, values] : rolled)
    {
        const std::string name (ParamTable::getId (id));
        // Both ends are compared, so a range that is not filled fails as well as one that is left.
        EXPECT_NEAR (std::ranges::min (values), expected[name].first, 0.004f) << name;
        EXPECT_NEAR (std::ranges::max (values), expected[name].second, 0.004f) << name;
    }
}

TEST_F (Randomizer, RollsDifferAndResetRestoresJustTheFlaggedParameters)
{
    // rnd1_in is not set here, so the check below also needs it to be on from the start.
    for (const juce::String key : randomizerFlagKeys)
        if (key != "rnd1_in")
            processor.setRandomizerFlag (key, false);

    EXPECT_EQ (processor.getRandomizerFlags(), flagsOn ("in"));

    automateEverything (processor, 1);
    auto expected = values();
    processor.randomizeSections (false);
    const auto firstRoll = values();
    processor.randomizeSections (false);
    EXPECT_NE (values(), firstRoll);

    // True asks for the reset, false above for a roll. Four input values go to 1 or 0; all others
    // must equal the snapshot taken before the rolls, which shows that neither call touched them.
    processor.randomizeSections (true);
    expected["input_level"_id] = expected["input_lp"_id] = 1.0f;
    expected["input_drive"_id] = expected["input_hp"_id] = 0.0f;
    EXPECT_EQ (values(), expected);
}
} // namespace
} // namespace marvolen::test

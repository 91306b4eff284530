/*
 * Holds the compile-time table of the plugin's parameters and the helpers that build its entries.
 * A parameter's position in the table is its identity for the rest of the code: ParamId wraps that
 * index, and the "_id" literals search the table for it during compilation. Code such as the
 * sequencer rows finds the first parameter of a run and reaches the others by adding to its index.
 * Inserting, removing or moving an entry therefore shifts every index after it, and numbered
 * neighbours have to stay together in rising order. An entry appended at the end leaves all
 * existing indices as they are.
 */
#pragma once

#include <array>
#include <string_view>

namespace marvolen
{
/** One parameter. Its plain value runs from 0 to rangeEnd; hosts and saved states see that divided by rangeEnd. */
struct ParamDefinition
{
    // Has to be unique, because the search behind the "_id" literals returns the first match and
    // would never reach a second entry with the same ID. The match is exact in length and in every
    // character. Parameters that exist once per slot spell their IDs alike except for the digit,
    // which lets one pattern find both: "mod_onoff#"_ids gives mod_onoff1 and mod_onoff2. The view
    // does not own its text; the entries pass string literals, which live as long as the program.
    std::string_view id;
    // Not a key: two entries are called "Dummy", so a parameter can only be told apart by its ID
    // or its index. Some names end in a space, as "LFO1 Wave " does, and that space is part of the
    // text projects rely on, so an editor or script that trims strings would change it. Like the
    // ID, it is a view of a string literal.
    std::string_view name;
    // The highest plain value, which for a choice is its last index and not its number of options.
    // It has to be above zero, since plain values are divided by it. Changing it changes the
    // meaning of saved states: effect type 10 of 28 is saved as 10 / 28, about 0.357, and with an
    // end of 23 the same saved number would come back as about 8.2, a different effect. That also
    // holds for the unused values past the last effect, which keep the range at 28.
    float rangeEnd;
    // Tells a switch from a knob, which rangeEnd cannot do, as it is 1 for both. True for choices
    // and toggles, false for knobs. The two grid sequencers show the difference: a step of the
    // first is a toggle, while a step of the second is a knob and can hold 0.3, which is why the
    // grid's cells test for a value above 0 rather than for 1.
    bool wholeValuesOnly;
    // On the plain scale, like rangeEnd, not on the scale from 0 to 1 that hosts see. The
    // sequencer size defaults to 14, which is 1 for the host, and the sequencer speed to 7 of 19,
    // which is about 0.368. It has to lie between 0 and rangeEnd, and be a whole number where
    // wholeValuesOnly is set; the helpers below take care of the latter by accepting only an int
    // or a bool.
    float defaultValue;
};

namespace ParamTable
{
// A continuous parameter from 0 to 1, for which the plain value and the host's value are the same
// number. This helper and the two after it have to be constexpr and to stand above the table: the
// table is a constant whose initializer calls them, and the ID search reads the finished entries
// while the program is being compiled.
constexpr ParamDefinition knob (std::string_view id, std::string_view name, float defaultValue)
{
    // Fills the members in the order of their declaration. The ID and the name share a type, and
    // so do the range end and the default, so exchanging either pair in the struct would still
    // compile and would swap their contents in every entry. A reordering there needs the same
    // reordering in this line and in choice.
    return { id, name, 1.0f, false, defaultValue };
}

// Takes the last index, not the number of options: the LFO wave passes 5 for its six waves, and
// the sequencer size passes 14 for fifteen settings. The two numbers have the same type, so the
// compiler does not notice when they are exchanged. Raising the last index to add an option
// rescales the values that hosts and saved states hold, as described at rangeEnd.
constexpr ParamDefinition choice (std::string_view id, std::string_view name, int lastIndex, int defaultIndex)
{
    // The casts are required, because a braced initializer rejects the narrowing from an int
    // variable to float. They lose nothing, as whole numbers this small are exact in a float. The
    // simple delay's time range, with last index 2 and default 1, becomes a range end of 2.0 and a
    // default of 1.0, which the host sees as 0.5.
    return { id, name, static_cast<float> (lastIndex), true, static_cast<float> (defaultIndex) };
}

// A choice between 0 for off and 1 for on. Its range equals a knob's, so the host sees the plain
// value unchanged, and turning a toggle into a knob or back keeps the scale of saved values but
// changes whether values between 0 and 1 are allowed.
constexpr ParamDefinition toggle (std::string_view id, std::string_view name, bool isOn)
{
    // Goes through choice so that a switch and a two-way choice are the same kind of entry:
    // fxslot1_onoff, which is on by default, gets a range end of 1, whole values only and a
    // default of 1.
    return choice (id, name, 1, isOn ? 1 : 0);
}

/** Every parameter, in the host's order. Projects rely on the order, the IDs and the names, odd ones included. */
inline constexpr auto definitions = std::to_array ({
    // Input stage
    knob ("input_level", "Input Level", 1.0f),
    knob ("input_level_mod1", "Input Level Mod1", 0.5f),
    knob ("input_level_mod2", "Input Level Mod2", 0.5f),
    knob ("input_drive", "Input Drive", 0.0f),
    knob ("input_drive_mod1", "Input Drive Mod1", 0.5f),
    knob ("input_drive_mod2", "Input Drive Mod2", 0.5f),
    knob ("input_hp", "Input HP", 0.0f),
    knob ("input_hp_mod1", "Input HP Mod1", 0.5f),
    knob ("input_hp_mod2", "Input HP Mod2", 0.5f),
    knob ("input_lp", "Input LP", 1.0f),
    knob ("input_lp_mod1", "Input LP Mod1", 0.5f),
    knob ("input_lp_mod2", "Input LP Mod2", 0.5f),

    // Delay mode
    choice ("delay_enginetype", "Delay Engine Type", 5, 0),

    // Simple delay
    choice ("simple_timerange", "Simple Time Range", 2, 1),
    knob ("simple_delaytime", "Simple Time", 0.5f),
    knob ("simple_timemod1", "Simple Time Mod1", 0.5f),
    knob ("simple_timemod2", "Simple Time Mod2", 0.5f),
    toggle ("simple_timesync", "Simple Time Sync", false),
    toggle ("simple_timepingpong", "Simple PingPong", false),
    knob ("simple_timeoffset", "Simple Time Offset", 0.0f),

    // Dual delay
    choice ("dual_timerange1", "Dual Time1 Range", 2, 1),
    knob ("dual_delaytime1", "Dual Time1", 0.5f),
    knob ("dual_time1mod1", "Dual Time1 Mod1", 0.5f),
    knob ("dual_time1mod2", "Dual Time1 Mod2", 0.5f),
    toggle ("dual_time1sync", "Dual Time1 Sync", false),
    toggle ("dual_timepingpong", "Dual PingPong", false),
    toggle ("dual_timepingpong2", "Dual PingPong2", false),
    choice ("dual_timerange2", "Dual Time2 Range", 2, 1),
    knob ("dual_delaytime2", "Dual Time2", 0.5f),
    knob ("dual_time2mod1", "Dual Time2 Mod1", 0.5f),
    knob ("dual_time2mod2", "Dual Time2 Mod2", 0.5f),
    toggle ("dual_time2sync", "Dual Time2 Sync", false),

    // Multi-tap delay
    choice ("mtap_timerange", "M-Tap Time Range", 2, 1),
    knob ("mtap_delaytime", "M-Tap Time", 0.5f),
    knob ("mtap_timemod1", "M-Tap Time Mod1", 0.5f),
    knob ("mtap_timemod2", "M-Tap Time Mod2", 0.5f),
    toggle ("mtap_timesync", "M-Tap Time Sync", false),
    knob ("mtap_spread", "M-Tap Spread", 0.0f),
    toggle ("mtap_tap1", "M-Tap Tap1", true),
    toggle ("mtap_tap2", "M-Tap Tap2", true),
    toggle ("mtap_tap3", "M-Tap Tap3", true),
    toggle ("mtap_tap4", "M-Tap Tap4", true),
    toggle ("mtap_tap5", "M-Tap Tap5", true),
    toggle ("mtap_tap6", "M-Tap Tap6", true),
    toggle ("mtap_tap7", "M-Tap Tap7", true),
    toggle ("mtap_tap8", "M-Tap Tap8", true),

    // Lo-fi delay
    choice ("lofi_timerange", "Lofi Time Range", 2, 1),
    knob ("lofi_delaytime", "Lofi Time", 0.5f),
    knob ("lofi_timemod1", "Lofi Time Mod1", 0.5f),
    knob ("lofi_timemod2", "Lofi Time Mod2", 0.5f),
    toggle ("lofi_timesync", "Lofi Time Sync", false),
    toggle ("lofi_timepingpong", "Lofi PingPong", false),
    knob ("lofi_timeoffset", "Dummy", 0.0f),
    toggle ("lofi_lofiprepost", "Lofi PrePost", false),
    knob ("lofi_bit", "Lofi Bit Reduce", 0.0f),
    knob ("lofi_bitmod1", "Lofi Bit Mod1", 0.5f),
    knob ("lofi_bitmod2", "Lofi Bit Mod2", 0.5f),
    knob ("lofi_resample", "Lofi Down Samp", 0.0f),
    knob ("lofi_rsmod1", "Lofi RS Mod1", 0.5f),
    knob ("lofi_rsmod2", "Lofi RS Mod2", 0.5f),

    // Formant delay
    choice ("formant_timerange", "Formant Time Range", 2, 1),
    knob ("formant_delaytime", "Formant Time", 0.5f),
    knob ("formant_timemod1", "Formant Time Mod1", 0.5f),
    knob ("formant_timemod2", "Formant Time Mod2", 0.5f),
    toggle ("formant_timesync", "Formant Time Sync", false),
    toggle ("formant_timepingpong", "Formant PingPong", false),
    knob ("formant_timeoffset", "Dummy", 0.0f),
    toggle ("formant_vowelprepost", "Formant PrePost", false),
    choice ("formant_vowelleft", "Formant VowelL", 4, 4),
    knob ("formant_vowelleftmod1", "Frmnt VowelL Mod1", 0.5f),
    knob ("formant_vowelleftmod2", "Frmnt VowelL Mod2", 0.5f),
    choice ("formant_vowelright", "Formant VowelR", 4, 4),
    knob ("formant_vowelrightmod1", "Frmnt VowelR Mod1", 0.5f),
    knob ("formant_vowelrightmod2", "Frmnt VowelR Mod2", 0.5f),
    knob ("formant_vowelsmooth", "Frmnt Vowel Smooth", 0.0f),

    // Pitch-modulated delay
    knob ("pm_delaytime1", "PM Delay Time1", 0.5f),
    knob ("pm_time1mod1", "PM Time1 Mod1", 0.5f),
    knob ("pm_time1mod2", "PM Time1 Mod2", 0.5f),
    knob ("pm_delaytime2", "PM Delay Time2", 0.5f),
    knob ("pm_time2mod1", "PM Time2 Mod1", 0.5f),
    knob ("pm_time2mod2", "PM Time2 Mod2", 0.5f),
    knob ("pm_timeadjust", "PM Time Adjust", 1.0f),
    choice ("pm_timemul", "PM Time Multiply", 7, 0),
    toggle ("pm_hold", "PM Hold", false),
    toggle ("pm_holdrev", "PM Hold Rev", false),
    knob ("pm_holdlevel", "PM Hold Lev", 1.0f),
    knob ("pm_fb1", "PM FB1", 0.5f),
    knob ("pm_fb1mod1", "PM FB1 Mod1", 0.5f),
    knob ("pm_fb1mod2", "PM FB1 Mod2", 0.5f),
    knob ("pm_fbhicut1", "PM FB HiCut1", 1.0f),
    knob ("pm_fb2", "PM FB1", 0.5f),
    knob ("pm_fb2mod1", "PM FB2 Mod1", 0.5f),
    knob ("pm_fb2mod2", "PM FB2 Mod2", 0.5f),
    knob ("pm_fbhicut2", "PM FB HiCut2", 1.0f),
    toggle ("pm_phaseinv1", "PM Phase Inv1", false),
    toggle ("pm_phaseinv2", "PM Phase Inv2", false),
    knob ("pm_mix1", "PM Mix1", 1.0f),
    knob ("pm_pan1", "PM Pan1", 0.5f),
    knob ("pm_mix2", "PM Mix2", 1.0f),
    knob ("pm_pan2", "PM Pan2", 0.5f),

    // Feedback, shared by all modes but the pitch-modulated one
    knob ("delayshared_feedback", "Delay FB", 0.5f),
    knob ("delayshared_fbmod1", "Delay FB Mod1", 0.5f),
    knob ("delayshared_fbmod2", "Delay FB Mod2", 0.5f),
    toggle ("delayshared_xfeedback", "Delay XFB", false),
    knob ("delayshared_fbhp", "Delay FB HP", 0.0f),
    knob ("delayshared_fblp", "Delay FB LP", 1.0f),

    // Delay output
    knob ("delaymain_pan", "Delay Pan", 0.5f),
    toggle ("delaymain_panlocation", "Simple Pan", true),
    knob ("delaymain_panmod1", "Delay Pan Mod1", 0.5f),
    knob ("delaymain_panmod2", "Delay Pan Mod2", 0.5f),
    knob ("delaymain_out", "Delay Out Lev", 1.0f),
    knob ("delaymain_outmod1", "SimDelayple Out Mod1", 0.5f),
    knob ("delaymain_outmod2", "Delay Out Mod2", 0.5f),
    knob ("delaymain_gain", "Delay Gain", 0.0f),

    // Post filter
    toggle ("postfilter_onoff", "Post Filter On/Off", false),
    choice ("postfilter_filtertype", "Post Filter Type", 3, 0),
    knob ("postfilter_hplp_locut", "Post Filter LoCut", 0.0f),
    knob ("postfilter_hplp_hicut", "Post Filter HiCut", 1.0f),
    knob ("postfilter_threeband_lowgain", "3Band Low Gain", 0.5f),
    knob ("postfilter_threeband_lowfreq", "3Band Low Freq", 0.5f),
    knob ("postfilter_threeband_midgain", "3Band Low Gain", 0.5f),
    knob ("postfilter_threeband_midfreq", "3Band Low Freq", 0.5f),
    knob ("postfilter_threeband_highgain", "3Band High Gain", 0.5f),
    knob ("postfilter_threeband_highfreq", "3Band High Freq", 0.5f),
    knob ("postfilter_svf_cf", "SVF Cutoff", 0.5f),
    knob ("postfilter_svf_cfmod1", "SVF CF Mod1", 0.5f),
    knob ("postfilter_svf_cfmod2", "SVF CF Mod2", 0.5f),
    knob ("postfilter_svf_reso", "SVF Reso", 0.0f),
    knob ("postfilter_svf_morph", "SVF Morph", 0.0f),
    knob ("postfilter_tilt_tilt", "Tilt Tilt", 0.5f),
    knob ("postfilter_tilt_crossfreq", "Tilt Cross Freq", 0.5f),

    // Effect slot 1
    toggle ("fxslot1_onoff", "FX1 OnOff", true),
    toggle ("fxslot1_prepost", "FX1 PrePost", true),
    choice ("fxslot1_fxtype", "FX1 FX Type", 28, 0),
    knob ("fxslot1_knob1", "FX1 Knob1", 0.0f),
    knob ("fxslot1_knob2", "FX1 Knob2", 0.0f),
    knob ("fxslot1_knob3", "FX1 Knob3", 0.0f),
    knob ("fxslot1_knob4", "FX1 Knob4", 0.0f),
    knob ("fxslot1_knob5", "FX1 Knob5", 0.0f),
    toggle ("fxslot1_button1", "FX1 Button1", false),
    toggle ("fxslot1_button2", "FX1 Button2", false),
    toggle ("fxslot1_button3", "FX1 Button3", false),
    toggle ("fxslot1_button4", "FX1 Button4", false),

    // Effect slot 2
    toggle ("fxslot2_onoff", "FX2 OnOff", true),
    toggle ("fxslot2_prepost", "FX2 PrePost", true),
    choice ("fxslot2_fxtype", "FX2 FX Type", 28, 0),
    knob ("fxslot2_knob1", "FX2 Knob1", 0.0f),
    knob ("fxslot2_knob2", "FX2 Knob2", 0.0f),
    knob ("fxslot2_knob3", "FX2 Knob3", 0.0f),
    knob ("fxslot2_knob4", "FX2 Knob4", 0.0f),
    knob ("fxslot2_knob5", "FX2 Knob5", 0.0f),
    toggle ("fxslot2_button1", "FX2 Button1", false),
    toggle ("fxslot2_button2", "FX2 Button2", false),
    toggle ("fxslot2_button3", "FX2 Button3", false),
    toggle ("fxslot2_button4", "FX2 Button4", false),

    // Modulation slots
    toggle ("mod_onoff1", "Mod1 OnOff ", true),
    toggle ("mod_onoff2", "Mod2 OnOff ", true),
    choice ("mod_typemenu1", "Mod1 Type ", 5, 0),
    choice ("mod_typemenu2", "Mod2 Type ", 5, 0),
    knob ("mod_smooth1", "Mod1 Smooth", 0.0f),
    knob ("mod_smooth2", "Mod2 Smooth", 0.0f),

    // LFOs
    choice ("mod_lfo1_wave", "LFO1 Wave ", 5, 0),
    knob ("mod_lfo1_rate", "LFO1 Rate ", 0.3f),
    toggle ("mod_lfo1_ratesync", "LFO1 Rate Sync ", false),
    knob ("mod_lfo1_phase", "LFO1 Phase ", 0.0f),
    choice ("mod_lfo2_wave", "LFO2 Wave ", 5, 0),
    knob ("mod_lfo2_rate", "LFO2 Rate ", 0.3f),
    toggle ("mod_lfo2_ratesync", "LFO2 Rate Sync ", false),
    knob ("mod_lfo2_phase", "LFO2 Phase ", 0.0f),

    // Envelope followers
    knob ("mod_env1_atk", "Env1 Attack", 0.5f),
    knob ("mod_env1_rel", "Env1 Release", 0.5f),
    knob ("mod_env1_gain", "Env1 Gain", 0.5f),
    knob ("mod_env2_atk", "Env2 Attack", 0.5f),
    knob ("mod_env2_rel", "Env2 Release", 0.5f),
    knob ("mod_env2_gain", "Env2 Gain", 0.5f),

    // Step sequencer 1
    choice ("mod_stepseq1_dir", "Step SEQ1 Dir", 5, 0),
    choice ("mod_stepseq1_spd", "Step SEQ1 Speed", 19, 7),
    choice ("mod_stepseq1_size", "Step SEQ1 Size", 14, 14),
    knob ("mod_stepseq1_step1", "Step SEQ1 Step1", 0.0f),
    knob ("mod_stepseq1_step2", "Step SEQ1 Step2", 0.0f),
    knob ("mod_stepseq1_step3", "Step SEQ1 Step3", 0.0f),
    knob ("mod_stepseq1_step4", "Step SEQ1 Step4", 0.0f),
    knob ("mod_stepseq1_step5", "Step SEQ1 Step5", 0.0f),
    knob ("mod_stepseq1_step6", "Step SEQ1 Step6", 0.0f),
    knob ("mod_stepseq1_step7", "Step SEQ1 Step7", 0.0f),
    knob ("mod_stepseq1_step8", "Step SEQ1 Step8", 0.0f),
    knob ("mod_stepseq1_step9", "Step SEQ1 Step9", 0.0f),
    knob ("mod_stepseq1_step10", "Step SEQ1 Step10", 0.0f),
    knob ("mod_stepseq1_step11", "Step SEQ1 Step11", 0.0f),
    knob ("mod_stepseq1_step12", "Step SEQ1 Step12", 0.0f),
    knob ("mod_stepseq1_step13", "Step SEQ1 Step13", 0.0f),
    knob ("mod_stepseq1_step14", "Step SEQ1 Step14", 0.0f),
    knob ("mod_stepseq1_step15", "Step SEQ1 Step15", 0.0f),
    knob ("mod_stepseq1_step16", "Step SEQ1 Step16", 0.0f),

    // Step sequencer 2
    choice ("mod_stepseq2_dir", "Step SEQ2 Dir", 5, 0),
    choice ("mod_stepseq2_spd", "Step SEQ2 Speed", 19, 7),
    choice ("mod_stepseq2_size", "Step SEQ2 Size", 14, 14),
    knob ("mod_stepseq2_step1", "Step SEQ2 Step1", 0.0f),
    knob ("mod_stepseq2_step2", "Step SEQ2 Step2", 0.0f),
    knob ("mod_stepseq2_step3", "Step SEQ2 Step3", 0.0f),
    knob ("mod_stepseq2_step4", "Step SEQ2 Step4", 0.0f),
    knob ("mod_stepseq2_step5", "Step SEQ2 Step5", 0.0f),
    knob ("mod_stepseq2_step6", "Step SEQ2 Step6", 0.0f),
    knob ("mod_stepseq2_step7", "Step SEQ2 Step7", 0.0f),
    knob ("mod_stepseq2_step8", "Step SEQ2 Step8", 0.0f),
    knob ("mod_stepseq2_step9", "Step SEQ2 Step9", 0.0f),
    knob ("mod_stepseq2_step10", "Step SEQ2 Step10", 0.0f),
    knob ("mod_stepseq2_step11", "Step SEQ2 Step11", 0.0f),
    knob ("mod_stepseq2_step12", "Step SEQ2 Step12", 0.0f),
    knob ("mod_stepseq2_step13", "Step SEQ2 Step13", 0.0f),
    knob ("mod_stepseq2_step14", "Step SEQ2 Step14", 0.0f),
    knob ("mod_stepseq2_step15", "Step SEQ2 Step15", 0.0f),
    knob ("mod_stepseq2_step16", "Step SEQ2 Step16", 0.0f),

    // Grid sequencer 1
    choice ("mod_gridseq1_dir", "GridSeq1 Dir", 5, 0),
    choice ("mod_gridseq1_spd", "GridSeq1 Spd", 19, 7),
    choice ("mod_gridseq1_size", "GridSeq1 Size", 14, 14),
    knob ("mod_gridseq1_onval", "GridSeq1 OnVal", 1.0f),
    knob ("mod_gridseq1_offval", "GridSeq1 OffVal", 0.0f),
    toggle ("mod_gridseq1_step1", "GridSeq1 Step1", false),
    toggle ("mod_gridseq1_step2", "GridSeq1 Step2", false),
    toggle ("mod_gridseq1_step3", "GridSeq1 Step3", false),
    toggle ("mod_gridseq1_step4", "GridSeq1 Step4", false),
    toggle ("mod_gridseq1_step5", "GridSeq1 Step5", false),
    toggle ("mod_gridseq1_step6", "GridSeq1 Step6", false),
    toggle ("mod_gridseq1_step7", "GridSeq1 Step7", false),
    toggle ("mod_gridseq1_step8", "GridSeq1 Step8", false),
    toggle ("mod_gridseq1_step9", "GridSeq1 Step9", false),
    toggle ("mod_gridseq1_step10", "GridSeq1 Step10", false),
    toggle ("mod_gridseq1_step11", "GridSeq1 Step11", false),
    toggle ("mod_gridseq1_step12", "GridSeq1 Step12", false),
    toggle ("mod_gridseq1_step13", "GridSeq1 Step13", false),
    toggle ("mod_gridseq1_step14", "GridSeq1 Step14", false),
    toggle ("mod_gridseq1_step15", "GridSeq1 Step15", false),
    toggle ("mod_gridseq1_step16", "GridSeq1 Step16", false),

    // Grid sequencer 2; unlike those of the first, its steps are continuous
    choice ("mod_gridseq2_dir", "GridSeq2 Dir", 5, 0),
    choice ("mod_gridseq2_spd", "GridSeq2 Spd", 19, 7),
    choice ("mod_gridseq2_size", "GridSeq2 Size", 14, 14),
    knob ("mod_gridseq2_onval", "GridSeq2 OnVal", 1.0f),
    knob ("mod_gridseq2_offval", "GridSeq2 OffVal", 0.0f),
    knob ("mod_gridseq2_step1", "GridSeq2 Step1", 0.0f),
    knob ("mod_gridseq2_step2", "GridSeq2 Step2", 0.0f),
    knob ("mod_gridseq2_step3", "GridSeq2 Step3", 0.0f),
    knob ("mod_gridseq2_step4", "GridSeq2 Step4", 0.0f),
    knob ("mod_gridseq2_step5", "GridSeq2 Step5", 0.0f),
    knob ("mod_gridseq2_step6", "GridSeq2 Step6", 0.0f),
    knob ("mod_gridseq2_step7", "GridSeq2 Step7", 0.0f),
    knob ("mod_gridseq2_step8", "GridSeq2 Step8", 0.0f),
    knob ("mod_gridseq2_step9", "GridSeq2 Step9", 0.0f),
    knob ("mod_gridseq2_step10", "GridSeq2 Step10", 0.0f),
    knob ("mod_gridseq2_step11", "GridSeq2 Step11", 0.0f),
    knob ("mod_gridseq2_step12", "GridSeq2 Step12", 0.0f),
    knob ("mod_gridseq2_step13", "GridSeq2 Step13", 0.0f),
    knob ("mod_gridseq2_step14", "GridSeq2 Step14", 0.0f),
    knob ("mod_gridseq2_step15", "GridSeq2 Step15", 0.0f),
    knob ("mod_gridseq2_step16", "GridSeq2 Step16", 0.0f),

    // Ducker
    toggle ("ducker_onoff", "Ducker On/Off", false),
    toggle ("ducker_source", "Ducker Source", true),
    knob ("ducker_sens", "Ducker Snes", 0.5f),
    knob ("ducker_attack", "Ducker Attack", 0.5f),
    knob ("ducker_release", "Ducker Release", 0.5f),

    // Output
    knob ("output_dry", "Output Dry", 1.0f),
    knob ("output_drymod1", "Output Dry Mod1", 0.5f),
    knob ("output_drymod2", "Output Dry Mod2", 0.5f),
    knob ("output_wet", "Output Wet", 0.8f),
    knob ("output_wetmod1", "Output Wet Mod1", 0.5f),
    knob ("output_wetmod2", "Output Wet Mod2", 0.5f),
    toggle ("output_limit", "Output Limit", false),
    toggle ("output_bypass", "Output Bypass", false),

    // Pitch-modulated delay, continued
    toggle ("pm_timelink", "PM TimeLink", false),
});
} // namespace ParamTable

// Follows the table by itself, because the array takes its length from the list of entries; adding
// one needs no second edit here. Valid indices run from 0 to one less than this, and allParamIds
// holds exactly one ParamId for each. Adding an offset to a ParamId does not check against this
// limit, so code that steps through neighbours has to stay within its own run. The cast gives the
// count the same signed type as ParamId's index, so the two can be compared without mixing signed
// and unsigned numbers.
inline constexpr int numParameters = static_cast<int> (ParamTable::definitions.size());
} // namespace marvolen

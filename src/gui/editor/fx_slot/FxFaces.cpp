/*
 * Keeps a table of what the effect slot shows for each menu entry: its name, colour, knob
 * captions, default values and switches. Small helpers build an entry from the inside out, with
 * face() making the basic one and withFunction() and withSwitches() adding to it. The table is
 * filled once at start-up and read through fxFaceAt(). Entries are found by their position, so the
 * rows have to stay in the order of the menu and of FxType.
 */
#include "gui/editor/fx_slot/FxFaces.h"

namespace marvolen
{
namespace
{
using Knobs = std::array<float, numFxKnobs>;
using Captions = std::array<juce::String, numFxKnobs>;

constexpr juce::uint32 placeholderColour = 0xFF323232;

// Starts with no function, no other switches and the function off; the wrappers below fill these
// in where an effect has them.
FxFace face (const char* menuText, juce::uint32 colour, Captions captions, Knobs defaults)
{
    // "---" as the fifth caption marks an effect with four knobs: Reverb gets 4 and Delay 5. The
    // count has to be taken before the captions are moved away in the return.
    const auto numKnobs = captions[4] == "---" ? 4 : 5;
    return { menuText, juce::Colour (colour), numKnobs, std::move (captions), defaults, "---", {}, {}, {}, false };
}

// Works on its own copy and returns it, so calls can be nested. An empty underKnob gives the
// function a name but no place on the panel.
FxFace withFunction (FxFace fxFace, const char* caption, std::optional<int> underKnob)
{
    fxFace.functionCaption = caption;
    fxFace.functionUnderKnob = underKnob;
    return fxFace;
}

// Sets both places at once, so an effect with two switches needs them in the same call. Left out,
// the second stays empty.
FxFace withSwitches (FxFace fxFace, FxSwitchPlace first, std::optional<FxSwitchPlace> second = {})
{
    fxFace.otherSwitches = { first, second };
    return fxFace;
}

// Gives an entry no knobs and the same caption in all five places, with defaults of zero.
FxFace noEffect (const char* menuText, const juce::String& caption)
{
    return { menuText, juce::Colour (placeholderColour),
             0,        { caption, caption, caption, caption, caption },
             {},       "---",
             {},       {},
             {},       false };
}

// Knob indices count from 0: knob 1 on the panel is 0 here.
const std::array<FxFace, numFxMenuEntries> faces = []
{
    using enum FxSwitch;
    // Names just the knobs that have a switch under them in the table.
    constexpr int knob1 = 0, knob2 = 1, knob4 = 3;

    // An entry's row is its menu index, starting with "None" at 0. As an example of the nesting,
    // EnvDelay gets "Sync" under knob 1 from withFunction() and a plus/minus switch under knob 2
    // from withSwitches().
    std::array<FxFace, numFxMenuEntries> table {
        noEffect ("None", "---"),
        withFunction (
            face ("Delay", 0xFF72C076, { "Time", "FB", "HiDamp", "Pan", "Lev" }, { 0.5f, 0.5f, 0, 0.5f, 0.5f }), "Sync",
            knob1),
        withSwitches (withFunction (face ("EnvDelay", 0xFFBADCAD, { "Time", "Env", "FB", "Pan", "Lev" },
                                          { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f }),
                                    "Sync", knob1),
                      { plusMinus, knob2 }),
        withSwitches (withFunction (face ("PingPong", 0xFF808000, { "Time", "Offset", "FB", "BP", "Lev" },
                                          { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f }),
                                    "Sync", knob1),
                      { bandPass, knob4 }),
        withFunction (
            face ("RvrsDelay", 0xFFDDBB99, { "Time", "FB", "HiDamp", "Offset", "Lev" }, { 0.5f, 0.5f, 0, 0, 0.5f }),
            "Sync", knob1),
        face ("Reverb", 0xFFB3FFFF, { "Pre", "Decay", "HiDamp", "Mix", "---" }, { 0.3f, 0.5f, 0.5f, 0.5f, 0 }),
        withFunction (face ("Chorus", 0xFF0073E6, { "Rate", "Mod", "FB", "Gain", "D/W" }, { 0.3f, 0.5f, 0, 0, 0.5f }),
                      "Width", knob2),
        withFunction (
            face ("Flanger", 0xFFADCC29, { "Rate", "Mod", "FB", "Gain", "D/W" }, { 0.35f, 0.6f, 0.5f, 0, 0.5f }),
            "Width", knob2),
        withFunction (
            face ("Phaser", 0xFFFF6600, { "Rate", "Mod", "FB", "Gain", "D/W" }, { 0.35f, 0.5f, 0.5f, 0, 0.5f }),
            "Width", knob2),
        withFunction (
            face ("Comb", 0xFF28CECD, { "Rate", "Mod", "Delay", "FB", "D/W" }, { 0.35f, 0.5f, 0.5f, 0.5f, 0.5f }),
            "Width", knob2),
        withFunction (
            face ("Tremolo/Pan", 0xFFBC763C, { "Rate", "Mod", "Sin/Squ", "Gain", "D/W" }, { 0.4f, 1, 0, 0, 1 }),
            "Width", knob2),
        face ("Random Pan", 0xFFC0A2C7, { "Rate", "Range", "Smooth", "Gain", "D/W" }, { 0.5f, 0.5f, 0, 0, 1 }),
        withFunction (
            face ("Ring Mod", 0xFFE56AFB, { "Rate", "Sin/Squ", "Gain", "D/W", "---" }, { 0.3f, 0, 0, 0.5f, 0 }),
            "Width", knob2),
        withFunction (face ("Formant", 0xFF8DA0B6, { "Rate", "Mod", "Vowel", "Gain", "D/W" }, { 0.3f, 0, 0, 0, 1 }),
                      "Width", knob2),
        face ("HPLP", 0xFFD8E698, { "Lo Cut", "Hi Cut", "Gain", "Vol", "---" }, { 0, 1, 0, 1, 0 }),
        // Its switch is named but not shown.
        withFunction (face ("Freq Shift", 0xFFF2DEA8, { "Shift", "Offset", "FB", "Gain", "D/W" }, { 0, 0, 0, 0, 1 }),
                      "Width", {}),
        withSwitches (withFunction (face ("Pitch Shift", 0xFFF09199, { "Shift", "Offset", "Gain", "D/W", "---" },
                                          { 0, 0, 0, 1, 0 }),
                                    "Detune", knob2),
                      { plusMinus, knob1 }),
        withSwitches (withFunction (face ("Clipper", 0xFFFFD700, { "Thresh", "Bias", "HiDamp", "Gain", "D/W" },
                                          { 1, 0, 0, 0, 1 }),
                                    "Fold", knob1),
                      { plusMinus, knob2 }),
        withFunction (face ("Lofi", 0xFFC0C0C0, { "Rate", "Mod", "Lofi", "HiDamp", "D/W" }, { 0.3f, 0, 0, 0, 1 }),
                      "Width", knob1),
        face ("OverDrive", 0xFF547858, { "Rect", "Drive", "HiDamp", "D/W", "Vol" }, { 0, 0, 0, 1, 1 }),
        face ("Compressor", 0xFFC43B42, { "Thresh", "Ratio", "Atk", "Rel", "Gain" }, { 1, 0, 0.3f, 0.5f, 0 }),
        withSwitches (face ("EnvShaper", 0xFFD2A446, { "Attack", "Sustain", "Gain", "D/W", "---" }, { 0, 0, 0, 1, 0 }),
                      { plusMinus, knob1 }, FxSwitchPlace { plusMinus2, knob2 }),
        face ("Gate", 0xFFE7E7EB, { "Thresh", "Atk", "Rel", "Gain", "D/W" }, { 0.5f, 0.3f, 0.5f, 0, 1 }),
        withSwitches (withFunction (face ("M-Tap", 0xFFDBEBC4, { "Time", "Mode", "FB", "HiDamp", "Lev" },
                                          { 0.5f, 0, 0.5f, 0, 0.5f }),
                                    "Sync", knob1),
                      { bandPass, knob2 }),
    };

    // Rows past the real effects start out as empty faces and get dashes here. numFxTypes has to
    // match the number of rows written above: a smaller count would overwrite the last effects, a
    // larger one would leave blank entries.
    for (auto index = static_cast<std::size_t> (numFxTypes); index < table.size(); ++index)
        table[index] = noEffect ("--------", {});

    // These settings differ for a few effects, so they are set afterwards instead of being passed
    // through the helpers. Indexing by FxType relies on the enum values being the same as the row
    // numbers.
    table[static_cast<std::size_t> (FxType::chorus)].functionOnByDefault = true;
    // PingPong and M-Tap are the two rows with a band-pass switch, and each gets its own text for
    // it.
    table[static_cast<std::size_t> (FxType::pingPong)].bandPassText = "pingpong";
    table[static_cast<std::size_t> (FxType::multiTap)].bandPassText = "mtap";
    return table;
}();
} // namespace

// An index out of range is clamped: -1 gives "None" and a too large one the last entry. The
// reference stays valid while the program runs, but the table is built during static
// initialisation, so another file's static initialiser must not count on it.
const FxFace& fxFaceAt (int menuIndex)
{
    return faces[static_cast<std::size_t> (std::clamp (menuIndex, 0, numFxMenuEntries - 1))];
}
} // namespace marvolen

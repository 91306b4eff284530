#pragma once

#include "params/FxType.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <optional>

namespace marvolen
{
/** The slot's switches other than the pre/post and on/off ones, by what they look like and what they edit. */
enum class FxSwitch
{
    bandPass,  // edits button2, and says what the effect calls it
    plusMinus, // edits button2
    plusMinus2 // edits button3
};

inline constexpr int numFxKnobs = 5;

/** A switch that an effect shows, and the knob under which it sits (0 to 4). */
struct FxSwitchPlace
{
    FxSwitch fxSwitch;
    int underKnob;
};

/** How an effect slot's panel looks and what it writes when the user picks the effect. */
struct FxFace
{
    juce::String menuText;
    juce::Colour colour;

    /** Knobs from the fifth on are hidden; an effect with none shows all five, disabled. */
    int numKnobs;
    std::array<juce::String, numFxKnobs> captions;
    std::array<float, numFxKnobs> defaultKnobs;

    /** The function switch has a caption even where it is hidden. */
    juce::String functionCaption;
    std::optional<int> functionUnderKnob;
    std::array<std::optional<FxSwitchPlace>, 2> otherSwitches;
    juce::String bandPassText;

    /** The function switch is on after a pick; the others are always off. */
    bool functionOnByDefault;
};

/** The type menu's entries: the effects, then placeholders that select none. */
inline constexpr int numFxMenuEntries = 29;

const FxFace& fxFaceAt (int menuIndex);
} // namespace marvolen

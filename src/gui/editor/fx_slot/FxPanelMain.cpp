/*
 * Shows and edits one effect slot, with the parameter tree as the link between picking an effect
 * and showing it. A pick from the menu runs pickEffect, which writes the effect's type, knobs and
 * buttons to the tree. faceWatcher reacts to the type and to button1 by running showFace, which
 * reads the type back, looks up its FxFace and redoes the captions, colours, visibility and places
 * of the controls. showFace derives all of this afresh on each run, so the constructor and resized
 * can call it too.
 */
#include "gui/editor/fx_slot/FxPanelMain.h"

namespace marvolen
{
namespace
{
constexpr std::array knobCentreRatios { 0.125f, 0.313f, 0.5f, 0.687f, 0.875f };

// The untinted colours replace the effect's tint while menu entry 0 is selected.
const juce::Colour untintedPowerColour { 0xFFDDDDDD };
const juce::Colour untintedFunctionTextColour { 0xFF797979 };
const juce::Colour untintedSwitchTextColour { 0xFFAAAAAA };
const juce::Colour untintedMenuTextColour { 0xFF757575 };

ButtonColours effectSwitchColours (juce::Colour textOff)
{
    return { displayBackgroundColour, panelBackgroundColour, delayButtonOnColour, textOff };
}

// A text's position in the list is also the value of the type parameter: pickEffect writes the
// picked index unchanged, and showFace looks up the face by it.
juce::StringArray menuTexts()
{
    juce::StringArray texts;

    for (int index = 0; index < numFxMenuEntries; ++index)
        texts.add (fxFaceAt (index).menuText);

    return texts;
}
} // namespace

// The later knobs and buttons are reached by adding to the first id, so the ids of each group must
// stay consecutive. faceWatcher is the last member and is therefore destroyed first, before the
// controls that its callback touches.
Marvolen_FxPanelMain::Marvolen_FxPanelMain (const ParameterTree& parameterTree, int slotIndex)
    : SlotPanel ("FX " + juce::String (slotIndex + 1)), tree (parameterTree),
      typeId ("fxslot#_fxtype"_ids[static_cast<std::size_t> (slotIndex)]),
      firstKnobId ("fxslot#_knob1"_ids[static_cast<std::size_t> (slotIndex)]),
      firstButtonId ("fxslot#_button1"_ids[static_cast<std::size_t> (slotIndex)]),
      knobs { Marvolen_FxSlotPopupSlider (tree, firstKnobId, 0, { looks->paramKnobUni }),
              Marvolen_FxSlotPopupSlider (tree, firstKnobId + 1, 1, { looks->paramKnobUni }),
              Marvolen_FxSlotPopupSlider (tree, firstKnobId + 2, 2, { looks->paramKnobUni }),
              Marvolen_FxSlotPopupSlider (tree, firstKnobId + 3, 3, { looks->paramKnobUni }),
              Marvolen_FxSlotPopupSlider (tree, firstKnobId + 4, 4, { looks->paramKnobUni }) },
      prePostSwitch (
          tree, "fxslot#_prepost"_ids [static_cast<std::size_t> (slotIndex)], {},
          { looks->fxPrePostButton,
            { juce::Colour (0x0012876F), displayBackgroundColour, delayButtonOnColour, juce::Colour (0xFF191919) } }),
      onOffSwitch (tree, "fxslot#_onoff"_ids [static_cast<std::size_t> (slotIndex)], {},
                   { looks->onOffButton, sectionSwitchColours }),
      functionSwitch (tree, firstButtonId, "---",
                      { looks->flatButton, effectSwitchColours (juce::Colour (0xFF575757)) }),
      bandPassSwitch (tree, firstButtonId + 1, "BP",
                      { looks->fxFuncOnOffButton, effectSwitchColours (juce::Colour (0xFF575757)) }),
      plusMinusSwitch (tree, firstButtonId + 1, {},
                       { looks->plusMinusButton, effectSwitchColours (juce::Colour (0xFF535353)) }),
      plusMinusSwitch2 (tree, firstButtonId + 2, {},
                        { looks->plusMinusButton, effectSwitchColours (juce::Colour (0xFF535353)) }),
      typeMenu (tree, typeId, menuTexts(), looks->flatMenu, titleControlColour),
      faceWatcher (tree, { typeId, firstButtonId }, [this] { showFace(); })
{
    // Two switches edit button2, as the effects read it there; the one that the effect shows is visible.
    plusMinusSwitch.setComponentID (plusMinusSwitch.getComponentID() + "_plusminus");

    typeMenu.setJustificationType (juce::Justification::centredLeft);
    typeMenu.onUserPick = [this] (int index) { pickEffect (index); };

    for (auto& knob : knobs)
        addAndMakeVisible (knob);

    addAllTo (*this, prePostSwitch, onOffSwitch, typeMenu, functionSwitch, plusMinusSwitch, plusMinusSwitch2,
              bandPassSwitch);
    // The arrows pass numFxTypes rather than numFxMenuEntries, since the latter also counts the
    // placeholders behind the effects.
    addTitleButton (stepLeftButton, "left", looks->arrowButton, [this] { typeMenu.stepBy (-1, numFxTypes); });
    addTitleButton (stepRightButton, "right", looks->arrowButton, [this] { typeMenu.stepBy (1, numFxTypes); });
    // Gives the controls their face without waiting for a parameter to change; resized repeats
    // this for each new size.
    showFace();
}

// Writes the type, the five knobs and the four buttons, but leaves the pre/post and on/off
// switches as the user set them.
void Marvolen_FxPanelMain::pickEffect (int menuIndex)
{
    const auto& face = fxFaceAt (menuIndex);

    // One edit after another, without a pause: one undo step.
    editParameter (tree, typeId, static_cast<float> (menuIndex));

    // Knobs that the face hides are written too, so none keeps a value from the effect before. A
    // double-click then returns each knob to the same starting value.
    for (int index = 0; index < numFxKnobs; ++index)
    {
        const float value = face.defaultKnobs[static_cast<std::size_t> (index)];
        editParameter (tree, firstKnobId + index, value);
        knobs[static_cast<std::size_t> (index)].setDoubleClickReturnValue (true, value);
    }

    editParameter (tree, firstButtonId, face.functionOnByDefault ? 1.0f : 0.0f);

    // button1 was written above, so offsets 1 to 3 clear button2 to button4, whether or not the
    // face shows a switch for them.
    for (int button = 1; button < 4; ++button)
        editParameter (tree, firstButtonId + button, 0.0f);
}

Toggle& Marvolen_FxPanelMain::switchFor (FxSwitch fxSwitch)
{
    switch (fxSwitch)
    {
        case FxSwitch::bandPass: return bandPassSwitch;
        case FxSwitch::plusMinus: return plusMinusSwitch;
        case FxSwitch::plusMinus2: return plusMinusSwitch2;
    }

    // Reached only by a value outside the three enumerators; it gives the function a result on
    // every path.
    return bandPassSwitch;
}

// Centres the control on the knob's current bounds, so the knob must have been placed before. A
// knob at x 100 that is 64 wide and a switch 52 wide give x = 100 + 32 - 26 = 106. knobIndex must
// be 0 to 4.
void Marvolen_FxPanelMain::placeUnderKnob (juce::Component& control, int knobIndex)
{
    const auto& knob = knobs[static_cast<std::size_t> (knobIndex)];
    const int width = truncated (0.13f, getWidth());

    control.setBounds (knob.getX() + knob.getWidth() / 2 - width / 2, truncated (0.82f, getHeight()), width,
                       truncated (0.13f, getHeight()));
    control.setVisible (true);
}

// The order matters: knobs are placed first because the switches take their positions from them,
// and all switches are hidden before the face's own are shown.
void Marvolen_FxPanelMain::showFace()
{
    const int menuIndex = choiceOf (tree, typeId);
    const auto& face = fxFaceAt (menuIndex);
    const auto tint = face.colour.brighter (0.3f);
    const bool isNone = menuIndex == 0;

    const int knobWidth = scaledWidth (0.16f);
    const int knobCentreY = scaledHeight (0.53f);

    for (int index = 0; auto& knob : knobs)
    {
        // Only the size is taken from knobBounds; the position is then set so that the knob's
        // middle lies on its ratio. A centre at 200 and a width of 64 put the left edge at 168.
        const auto size = knobBounds (0, 0, knobWidth);
        knob.setBounds (
            size.withPosition (scaledWidth (knobCentreRatios[static_cast<std::size_t> (index)]) - knobWidth / 2,
                               knobCentreY - size.getHeight() / 2));
        knob.setEffectType (fxTypeFromIndex (menuIndex));
        knob.setName (face.captions[static_cast<std::size_t> (index)]);
        knob.setColour (juce::Slider::trackColourId, tint);
        // With numKnobs 3, the knobs at index 0 to 2 stay visible and enabled.
        knob.setVisible (face.numKnobs == 0 || index < face.numKnobs);
        knob.setEnabled (face.numKnobs > 0);
        ++index;
    }

    // The first knob's sync follows button1, which is why faceWatcher listens to that button as
    // well as to the type.
    knobs[0].setSync (isSwitchedOn (tree, firstButtonId));

    // placeUnderKnob can only show a switch, so without this the switches of the previous effect
    // would stay on screen.
    for (auto* fxSwitch : { &functionSwitch, &bandPassSwitch, &plusMinusSwitch, &plusMinusSwitch2 })
        fxSwitch->setVisible (false);

    functionSwitch.setButtonText (face.functionCaption);
    // Falling back to "BP" replaces a text that an earlier effect may have left on the switch.
    bandPassSwitch.setButtonText (face.bandPassText.isEmpty() ? "BP" : face.bandPassText);

    if (face.functionUnderKnob)
        placeUnderKnob (functionSwitch, *face.functionUnderKnob);

    for (const auto& place : face.otherSwitches)
        if (place)
            placeUnderKnob (switchFor (place->fxSwitch), place->underKnob);

    onOffSwitch.setColour (juce::TextButton::buttonOnColourId, isNone ? untintedPowerColour : tint);

    for (auto* fxSwitch : { &functionSwitch, &bandPassSwitch })
        fxSwitch->setColour (juce::TextButton::textColourOnId, isNone ? untintedFunctionTextColour : tint);

    for (auto* fxSwitch : { &prePostSwitch, &plusMinusSwitch, &plusMinusSwitch2 })
        fxSwitch->setColour (juce::TextButton::textColourOnId, isNone ? untintedSwitchTextColour : tint);

    // The menu's text takes the face's plain colour for indices 1 to numFxTypes - 1. Entry 0 and
    // the placeholders get the neutral one.
    const bool isEffect = juce::isPositiveAndBelow (menuIndex, numFxTypes) && ! isNone;
    typeMenu.setColour (juce::ComboBox::textColourId, isEffect ? face.colour : untintedMenuTextColour);

    repaint();
}

// The title row is laid out from left to right, and each arrow's place is computed from the
// control before it, so the menu must be set first. The gaps are at least 2 pixels wide.
void Marvolen_FxPanelMain::resized()
{
    const int width = getWidth();
    const int arrowWidth = scaledWidth (0.04f);

    onOffSwitch.setBounds (powerSwitchBounds());
    typeMenu.setBounds (titleRowBounds (scaledWidth (0.23f), scaledWidth (0.32f)));
    stepLeftButton.setBounds (titleRowBounds (typeMenu.getRight() + std::max (scaledWidth (0.015f), 2), arrowWidth));
    stepRightButton.setBounds (
        titleRowBounds (stepLeftButton.getX() + arrowWidth + std::max (scaledWidth (0.009f), 2), arrowWidth));
    // Measured from the right edge: in a panel 1000 wide, the switch starts at about 1000 - 33 -
    // 220 = 747.
    prePostSwitch.setBounds (titleRowBounds (width - scaledWidth (0.033f) - scaledWidth (0.22f), scaledWidth (0.22f)));

    // The knobs and the switches below them are placed there, as the switches' places depend on
    // the effect.
    showFace();
}
} // namespace marvolen

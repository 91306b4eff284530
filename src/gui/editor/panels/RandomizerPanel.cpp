/*
 * Fills the randomizer page with its two action buttons and one toggle for each randomizer flag.
 * Clicks are not handled here: every button gets a component ID and reports to the listener passed
 * to the constructor. The toggles fall into two groups split at numSections, the first laid out
 * above the action buttons in the left half and the rest in a single column on the right. In
 * resized the action buttons come first, because the toggles on the left take their size from
 * them.
 */
#include "gui/editor/panels/RandomizerPanel.h"

#include "gui/lookandfeel/controls/Toggle.h"

#include <span>

namespace marvolen
{
namespace
{
// Indexed by flag, in the same order as randomizerFlagKeys. The array takes its size from the
// keys, so a key added without a caption still compiles but leaves a null pointer here.
constexpr std::array<const char*, randomizerFlagKeys.size()> flagCaptions { "Input",     "Ducker",    "Delay",
                                                                            "PostFilt",  "Mod1",      "Mod2",
                                                                            "FX1",       "FX2",       "Delay FB",
                                                                            "Delay Out", "Mod Knobs", "FX Type" };

// The flags before delayFeedback are the sections. They are placed two at a time, so their number
// has to stay even.
constexpr auto numSections = static_cast<std::size_t> (RandomizerFlag::delayFeedback);
} // namespace

Marvolen_RandomizerPanel::Marvolen_RandomizerPanel (juce::Button::Listener& commands, const RandomizerFlags& flags)
{
    const auto add = [&] (juce::Button& button, const char* id)
    {
        // With one listener for all the buttons, the ID is what tells them apart.
        button.setComponentID (id);
        button.addListener (&commands);
        addAndMakeVisible (button);
    };

    const ButtonStyle actionStyle { looks->randomizerRndRstButton,
                                    { delayButtonOnColour, delayButtonOffColour, delayButtonTextOnColour,
                                      delayButtonTextOffColour } };

    actionStyle.applyTo (randomizeButton);
    actionStyle.applyTo (resetButton);
    // The two buttons are placed edge to edge, so the sides that touch are drawn as joined.
    randomizeButton.setConnectedEdges (juce::Button::ConnectedOnRight);
    resetButton.setConnectedEdges (juce::Button::ConnectedOnLeft);
    add (randomizeButton, "rnd1");
    add (resetButton, "rst1");

    for (std::size_t flag = 0; flag < flags.size(); ++flag)
    {
        auto& toggle = sectionToggles[flag];
        toggle.setButtonText (flagCaptions[flag]);
        // Sets the starting state quietly; the listener is not attached until add runs at the end
        // of this pass.
        toggle.setToggleState (flags[flag], juce::dontSendNotification);
        toggle.setColour (juce::ToggleButton::textColourId, delayButtonOnColour);
        toggle.setColour (juce::ToggleButton::tickColourId, delayButtonOnColour);
        toggle.setColour (juce::ToggleButton::tickDisabledColourId, delayButtonOnColour.withAlpha (0.3f));
        add (toggle, randomizerFlagKeys[flag]);
    }

    setOpaque (true);
}

juce::Rectangle<int> Marvolen_RandomizerPanel::getFrameArea() const
{
    // The margin comes from the height on all four sides and is at least one pixel. paint and
    // resized both start from this frame, so the backdrop and the controls stay in step.
    return getLocalBounds().reduced (std::max (1, scaledHeight (0.05f)));
}

void Marvolen_RandomizerPanel::paint (juce::Graphics& g)
{
    const auto frame = getFrameArea();

    g.fillAll (panelBackgroundColour);
    g.setColour (juce::Colour (0xFF031613));
    g.fillRoundedRectangle (frame.toFloat(), 4.0f);
    g.setColour (delayButtonOnColour.withAlpha (0.5f));
    // A line one pixel wide that divides the section toggles from the detail toggles.
    g.fillRect (frame.withX (frame.getCentreX()).withWidth (1));
}

void Marvolen_RandomizerPanel::resized()
{
    const auto frame = getFrameArea();
    // Trimming the rounded-down half gives the odd pixel to the left: a frame 201 wide leaves 101
    // here.
    const auto leftHalf = frame.withTrimmedRight (frame.getWidth() / 2);
    const auto inner = leftHalf.reduced (scaledWidth (0.05f), 0);

    randomizeButton.setBounds (inner.getX(), scaledHeight (0.75f), inner.getWidth() / 2, scaledHeight (0.14f));
    resetButton.setBounds (randomizeButton.getBounds().withX (randomizeButton.getRight()));

    placeSectionToggles (leftHalf);
    // Moving the inset column by the width of the left half gives the same insets on the right.
    placeDetailToggles (inner.translated (leftHalf.getWidth(), 0));
}

/** In two columns of cells the size of the buttons below them. */
void Marvolen_RandomizerPanel::placeSectionToggles (juce::Rectangle<int> leftHalf)
{
    const auto first = randomizeButton.getBounds().withX (truncated (0.08f, leftHalf.getWidth()));
    auto second = resetButton.getBounds();

    if (second.getRight() > scaledWidth (0.5f))
        second.setRight (scaledWidth (0.48f));

    int y = truncated (0.12f, leftHalf.getHeight());

    // Each pass fills one row, an even flag on the left and the next one on the right. At a panel
    // height of 200 the cells are 28 high and the rows start at 21, 50, 79 and so on, one pixel
    // apart.
    for (std::size_t flag = 0; flag < numSections; flag += 2, y += first.getHeight() + 1)
    {
        sectionToggles[flag].setBounds (first.withY (y));
        sectionToggles[flag + 1].setBounds (second.withY (y));
    }
}

void Marvolen_RandomizerPanel::placeDetailToggles (juce::Rectangle<int> column)
{
    auto cell = column.withY (scaledHeight (0.145f)).withHeight (truncated (0.148f, column.getHeight()));

    // Takes whatever follows the sections, so a flag added at the end gets another row. At a panel
    // height of 1000 the cells are about 133 high with gaps of 58, which puts the first ones at
    // 145, 336 and 527.
    for (auto& toggle : std::span (sectionToggles).subspan (numSections))
    {
        toggle.setBounds (cell);
        cell.setY (cell.getBottom() + std::max (1, scaledHeight (0.058f)));
    }
}
} // namespace marvolen

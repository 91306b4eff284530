/*
 * Runs the output section, which shows either its level controls and meter or the randomizer page
 * in the same space. The randomizer button switches between them through showRandomizer, while the
 * title bar with the lock and that button stays in view. getTitleArea is shared by paint and
 * resized, so the drawn bar and the controls on it keep to the same rectangle.
 */
#include "gui/editor/panels/OutputPanel.h"

namespace marvolen
{
Marvolen_OutputPanel::Marvolen_OutputPanel (MarvolenAudioProcessor& processor, juce::Button::Listener& commands)
    : tree (processor.getValueTreeState()),
      outLockButton ("outLock", "Output Lock", processor.getOutLockValue(), looks->lockButton),
      levelMeter (processor.getMeterValue (0), processor.getMeterValue (1)),
      randomizerPage (commands, processor.getRandomizerFlags())
{
    ButtonStyle { looks->randomizerWndwButton, switchColours }.applyTo (randomizerButton);
    // Comes after applyTo so that this colour, used while the button is off, replaces the one from
    // the style.
    randomizerButton.setColour (juce::TextButton::buttonColourId, displayBackgroundColour);
    randomizerButton.setClickingTogglesState (true);
    // JUCE flips the toggle state before it calls onClick, so the state read here is already the
    // new one.
    randomizerButton.onClick = [this] { showRandomizer (randomizerButton.getToggleState()); };

    // Added without being made visible, so the panel opens with the level controls showing.
    addChildComponent (randomizerPage);

    for (auto* child : std::initializer_list<juce::Component*> { &drySlider, &wetSlider, &limitButton, &bypassButton,
                                                                 &outLockButton, &levelMeter, &randomizerButton })
        addAndMakeVisible (child);

    dryAmounts.addTo (*this);
    wetAmounts.addTo (*this);
    setOpaque (true);
}

void Marvolen_OutputPanel::showRandomizer (bool isShown)
{
    // The lock and the randomizer button are left out on purpose: they sit in the title bar, and
    // the button is the way back from the page. A new control below the title bar has to be added
    // here, or it will stay visible along with the page.
    for (auto* control :
         std::initializer_list<juce::Component*> { &drySlider, &wetSlider, &limitButton, &bypassButton, &levelMeter })
        control->setVisible (! isShown);

    dryAmounts.setVisible (! isShown);
    wetAmounts.setVisible (! isShown);
    randomizerPage.setVisible (isShown);
}

juce::Rectangle<int> Marvolen_OutputPanel::getTitleArea() const
{
    return getLocalBounds().withHeight (scaledHeight (titleBarRatio));
}

void Marvolen_OutputPanel::paint (juce::Graphics& g)
{
    const auto title = getTitleArea();

    g.fillAll (panelBackgroundColour);
    g.setColour (panelTitleBarColour);
    g.fillRect (title);

    // The top trim affects just the height, and through it the font size, because withY sets the
    // final position below. The side trims leave about 32% of the width: 3% goes from the left,
    // then 67% of the rest from the right.
    auto text = title.withTrimmedTop (std::max (2, truncated (0.05f, title.getHeight())));
    text.removeFromLeft (truncated (0.03f, text.getWidth()));
    text.removeFromRight (truncated (0.67f, text.getWidth()));

    g.setColour (panelTitleTextColour);
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.7f, text.getHeight()))));
    drawFittedLine (g, "OUTPUT", text.withY (scaledHeight (0.0076f)), juce::Justification::left);
}

void Marvolen_OutputPanel::resized()
{
    const auto title = getTitleArea();
    // Taking the same margin off twice, above and below, gives a square that is centred in the
    // title bar.
    const int lockSide = title.getHeight() - 2 * scaledHeight (0.038f);

    outLockButton.setBounds (scaledWidth (0.235f), title.getCentreY() - lockSide / 2, lockSide, lockSide);
    randomizerButton.setBounds (
        title.reduced (std::max (1, scaledHeight (0.03f))).withTrimmedLeft (scaledWidth (0.7f)).withTrimmedRight (1));
    // withY moves the rectangle without resizing it, so the page keeps the 83% of the height left
    // by the reduction and starts right under the title bar.
    randomizerPage.setBounds (getLocalBounds()
                                  .reduced (std::max (1, scaledWidth (0.012f)), std::max (1, scaledHeight (0.085f)))
                                  .withY (title.getBottom()));

    placeKnobs();
    placeSwitchesAndMeter();
}

void Marvolen_OutputPanel::placeKnobs()
{
    constexpr float amountSizeRatio = 0.43f;
    const int width = truncated (0.18f, getWidth());
    const int top = scaledHeight (0.25f);

    drySlider.setBounds (knobBounds (scaledWidth (0.08f), top, width));
    // Subtracting the width makes 92% the right edge, which mirrors the dry knob: dry spans 8% to
    // 26% and wet 74% to 92%.
    wetSlider.setBounds (knobBounds (scaledWidth (0.92f) - width, top, width));
    dryAmounts.placeUnder (drySlider, scaledHeight (0.02f), amountSizeRatio);
    wetAmounts.placeUnder (wetSlider, scaledHeight (0.02f), amountSizeRatio);
}

void Marvolen_OutputPanel::placeSwitchesAndMeter()
{
    // The column is built downwards, each item from the bottom of the one above. The limit switch
    // covers about 31% to 47% of the height, bypass 52% to 67%, and the meter takes what is left
    // from 75% to 91%.
    const auto limit = juce::Rectangle (scaledWidth (0.3f), scaledHeight (0.155f))
                           .withCentre ({ scaledWidth (0.5f), scaledHeight (0.388f) });
    const auto bypass = limit.withY (limit.getBottom() + scaledHeight (0.05f));

    limitButton.setBounds (limit);
    bypassButton.setBounds (bypass);
    levelMeter.setBounds (
        bypass.withY (bypass.getBottom() + std::max (1, scaledHeight (0.08f))).withBottom (scaledHeight (0.91f)));
}
} // namespace marvolen

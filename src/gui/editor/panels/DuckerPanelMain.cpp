/*
 * Builds and lays out the ducker's controls, tying the switches and knobs to parameters in the
 * processor's tree and the lock to one of the processor's own flags. The knobs come from makeKnob
 * while the members are being initialised, so they already exist when the constructor body adds
 * them as children. resized then works along the title bar and stores the rectangle of the
 * heading, which paint reads to choose the font size and draw the text.
 */
#include "gui/editor/panels/DuckerPanelMain.h"

namespace marvolen
{
namespace
{
const ButtonColours sourceSwitchColours { sectionButtonOnColour, sectionButtonOffColour, sectionButtonOnColour,
                                          juce::Colour (0xFF121212) };
} // namespace

Marvolen_DuckerPanelMain::Marvolen_DuckerPanelMain (MarvolenAudioProcessor& processor)
    : tree (processor.getValueTreeState()),
      onOffButton (tree, "ducker_onoff"_id, {}, { looks->onOffButton, sectionSwitchColours }),
      sourceButton (tree, "ducker_source"_id, {}, { looks->duckerSourceInOutButton, sourceSwitchColours }),
      duckLockButton ("duckLock", "Ducker Lock", processor.getDuckLockValue(), looks->lockButton)
{
    sourceLabel.setLookAndFeel (&looks->normalLabel);
    sourceLabel.setColour (juce::Label::textColourId, juce::Colour (0xFF959595));
    // The label is a mere caption, so clicks on it go through to the panel behind.
    sourceLabel.setInterceptsMouseClicks (false, false);

    for (auto* child : std::initializer_list<juce::Component*> { &onOffButton, &sourceButton, &sourceLabel, &sensSlider,
                                                                 &attackSlider, &releaseSlider, &duckLockButton })
        addAndMakeVisible (child);

    // paint begins by filling the whole panel, which an opaque component must do because JUCE no
    // longer draws what lies behind it.
    setOpaque (true);
}

Knob Marvolen_DuckerPanelMain::makeKnob (ParamId id, const juce::String& caption, DisplayType displayType) const
{
    constexpr float doubleClickValue = 1.0f; // not the default
    const KnobStyle style { looks->paramKnobUni,
                            { .track = brightKnobTrackColour, .text = juce::Colour (0xFFCFCFCF) } };

    return { tree, id, caption, style, displayType, doubleClickValue };
}

void Marvolen_DuckerPanelMain::paint (juce::Graphics& g)
{
    // The panel is shorter than its neighbours; this brings its title bar to their height.
    constexpr float titleBarStretch = 1.14f;

    g.fillAll (panelBackgroundColour);
    g.setColour (panelTitleBarColour);
    g.fillRect (getLocalBounds().withHeight (scaledHeight (titleBarRatio * titleBarStretch)));

    g.setColour (panelTitleTextColour);
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.93f, titleArea.getHeight()))));
    drawFittedLine (g, "DUCKER", titleArea);
}

void Marvolen_DuckerPanelMain::resized()
{
    const int width = getWidth();
    const int side = scaledHeight (0.138f);
    const auto inTitleBar = [&] (int x, int itemWidth)
    { return juce::Rectangle (x, scaledHeight (0.033f), itemWidth, side); };

    // The switch, the title and the lock are chained, each starting from the right edge of the one
    // before, so they have to be placed in this order.
    onOffButton.setBounds (inTitleBar (scaledWidth (0.021f), side));
    titleArea = inTitleBar (onOffButton.getRight() + std::max (1, truncated (0.01f, width)), truncated (0.2f, width));
    duckLockButton.setBounds (
        inTitleBar (titleArea.getRight() + std::max (1, truncated (0.012f, width)), truncated (0.062f, width))
            .reduced (0, std::max (1, truncated (0.02f, getHeight()))));

    const int gap = scaledWidth (0.02f);
    // These two are measured from the right edge instead: the button spans about 78% to 98% of the
    // width and the label, one gap further left, 50% to 76%.
    sourceButton.setBounds (inTitleBar (width - gap - scaledWidth (0.2f), scaledWidth (0.2f)));
    sourceLabel.setBounds (
        inTitleBar (sourceButton.getX() - std::max (1, gap) - scaledWidth (0.26f), scaledWidth (0.26f)));

    // With centres at 20%, 50% and 80%, this width makes the knobs span 10-30%, 40-60% and 70-90%
    // of the panel.
    const int knobWidth = scaledWidth (0.2f);

    for (const auto& [knob, centre] :
         { std::pair { &sensSlider, 0.2f }, { &attackSlider, 0.5f }, { &releaseSlider, 0.8f } })
        knob->setBounds (knobBounds (scaledWidth (centre) - knobWidth / 2, scaledHeight (0.333f), knobWidth));
}
} // namespace marvolen

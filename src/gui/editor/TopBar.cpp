#include "gui/editor/TopBar.h"

#include "gui/editor/EditorLayout.h"
#include "gui/editor/Product.h"

namespace marvolen
{
TopBar::TopBar (MarvolenAudioProcessor& processor, juce::Button::Listener& commands)
    : presetNameValue (processor.getPresetNameValue()), snapshotIndexValue (processor.getSnapshotIndexValue())
{
    const auto add = [&] (juce::TextButton& button, const char* id, juce::LookAndFeel& look)
    {
        button.setComponentID (id);
        button.setLookAndFeel (&look);
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFFA5F3E3));
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFFBCF6E9));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xFF12876F));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xFFE9FCF7));
        button.addListener (&commands);
        addAndMakeVisible (button);
    };

    add (versionLabel, "", looks->menuButton);
    add (menuButton, "menu", looks->menuButton);
    add (presetButton, "preset", looks->menuButton);
    add (previousPresetButton, "preset_left", looks->menuButton);
    add (nextPresetButton, "preset_right", looks->menuButton);
    add (undoButton, "undo", looks->undoRedoButton);
    add (redoButton, "redo", looks->undoRedoButton);
    add (compareButton, "comparebutton", looks->compareButton);
    add (copyButton, "snapshot_copypaste", looks->menuButton);

    versionLabel.setButtonText (juce::String ("ver ") + product::version);
    versionLabel.setInterceptsMouseClicks (false, false);

    // It does not toggle by itself, so that a click that is ignored leaves it as it was.
    compareButton.setName ("Compare Button");
    compareButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xFF0C5A4C));

    presetNameValue.addListener (this);
    snapshotIndexValue.addListener (this);
    refresh();
}

void TopBar::refresh()
{
    if (const auto name = presetNameValue.toString(); name.isNotEmpty())
        presetButton.setButtonText (name);

    const bool isOnB = snapshotIndexValue.getValue();
    compareButton.setToggleState (isOnB, juce::dontSendNotification);
    copyButton.setButtonText (isOnB ? "B > A" : "A > B");
}

juce::Rectangle<int> TopBar::getStrip() const
{
    const int margin = EditorLayout::marginFor (getWidth());
    return getLocalBounds().reduced (margin, 0).withTrimmedTop (margin);
}

void TopBar::paint (juce::Graphics& g)
{
    const auto strip = getStrip();
    const auto titleArea = strip.withX (scaledWidth (0.016f)).withWidth (truncated (0.16f, strip.getWidth()));
    const auto makerArea = strip.withLeft (scaledWidth (0.905f)).withRight (scaledWidth (0.986f));

    g.setFont (makeFont (typefaces::handwriting, static_cast<float> (truncated (0.98f, strip.getHeight()))));
    g.setColour (juce::Colours::white);
    drawFittedLine (g, juce::String (product::name).toUpperCase(), titleArea, juce::Justification::left);
    drawFittedLine (g, product::maker, makerArea, juce::Justification::right);
}

void TopBar::resized()
{
    const auto strip = getStrip();
    const auto row = strip.reduced (1, truncated (0.2f, strip.getHeight()));
    const int gap = std::max (1, scaledWidth (0.005f));

    const auto placeFrom = [&] (int x, std::initializer_list<std::pair<juce::Button*, float>> buttonsAndWidths)
    {
        for (const auto& [button, widthRatio] : buttonsAndWidths)
        {
            button->setBounds (row.withX (x).withWidth (scaledWidth (widthRatio)));
            x = button->getRight() + gap;
        }
    };

    placeFrom (scaledWidth (0.135f), { { &compareButton, 0.05f }, { &copyButton, 0.05f } });
    placeFrom (scaledWidth (0.27f), { { &versionLabel, 0.07f } });
    placeFrom (versionLabel.getRight() + gap + scaledWidth (0.113f) + gap, { { &menuButton, 0.065f },
                                                                             { &presetButton, 0.185f },
                                                                             { &previousPresetButton, 0.017f },
                                                                             { &nextPresetButton, 0.017f } });
    placeFrom (scaledWidth (0.79f), { { &undoButton, 0.04f }, { &redoButton, 0.04f } });
}
} // namespace marvolen

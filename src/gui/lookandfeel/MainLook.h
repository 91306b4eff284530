/*
 * Overrides the calls that JUCE makes while it paints buttons, tick boxes, alert windows and
 * tooltips, and settles the height of an alert's buttons and its fonts right here. JUCE paints a
 * text button in two calls, background first and text second, so whatever the text method draws
 * lands on top. The class adds no state of its own, and being final it can't be refined further.
 */
#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
/** The default look: plain text buttons, toggles, alert windows and tooltips. */
class Marvolen_CLAF_Main final : public Marvolen_CLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override;
    void drawTickBox (juce::Graphics& g, juce::Component& toggle, float x, float y, float width, float height,
                      bool isTicked, bool, bool, bool) override;

    // The caller comes to own the window behind the returned raw pointer.
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType icon, int numButtons,
                                          juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& text) override;
    int getAlertWindowButtonHeight() override { return 28; }
    juce::Font getAlertWindowTitleFont() override { return makeFont (typefaces::medium, 11.2f); }
    juce::Font getAlertWindowMessageFont() override { return makeFont (typefaces::medium, 19.6f); }
    juce::Font getAlertWindowFont() override { return makeFont (typefaces::medium, 14.0f); }

    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;
};
} // namespace marvolen

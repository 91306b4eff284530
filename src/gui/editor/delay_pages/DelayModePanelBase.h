#pragma once

#include "gui/editor/delay_pages/SharedColumns.h"

namespace marvolen
{
/** A delay mode's page: columns under headers, with a line between each two. */
class Marvolen_DelayModePanelBase : public Marvolen_GuiCommon
{
public:
    void paint (juce::Graphics& g) final;

protected:
    struct Section
    {
        const char* caption;
        juce::Rectangle<int> column;
    };

    Marvolen_DelayModePanelBase() { setOpaque (true); }

    /** From left to right. */
    virtual std::vector<Section> getSections() const = 0;

    /** The full height of the page between two shares of its width. */
    juce::Rectangle<int> columnBetween (float startRatio, float endRatio) const;
};

/** A page that ends in the shared feedback and output columns, and has the rest for the mode's own controls. */
class FeedbackDelayPage : public Marvolen_DelayModePanelBase
{
public:
    void resized() final;

protected:
    /** One caption heads the mode's whole area; two head a half of it each. */
    FeedbackDelayPage (const ParameterTree& tree, const char* firstCaption, const char* secondCaption = nullptr);

    virtual void layOutModeControls() = 0;

    juce::Rectangle<int> modeArea() const;
    juce::Rectangle<int> modeHalf (int index) const;

private:
    std::vector<Section> getSections() const final;
    juce::Rectangle<int> feedbackArea() const;
    juce::Rectangle<int> outputArea() const;

    const char* const firstCaption;
    const char* const secondCaption;
    FeedbackColumn feedback;
    OutputColumn output;
};

/** A title in a rounded box. */
void drawHeaderBox (juce::Graphics& g, const juce::String& caption, juce::Rectangle<int> box, juce::Colour boxColour,
                    juce::Colour textColour);
} // namespace marvolen

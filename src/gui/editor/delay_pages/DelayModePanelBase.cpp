#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
namespace
{
const juce::Colour headerBoxColour = delayButtonOffColour;
const juce::Colour headerTextColour { 0xFF2CBDA0 };

// Shares of the page's width
constexpr float lineColumnRatio = 0.2f;
constexpr float delaySectionRatio = 0.4f;
constexpr float outputSectionRatio = 0.7f;
} // namespace

void drawHeaderBox (juce::Graphics& g, const juce::String& caption, juce::Rectangle<int> box, juce::Colour boxColour,
                    juce::Colour textColour)
{
    constexpr float cornerSize = 8.0f;

    g.setColour (boxColour);
    g.fillRoundedRectangle (box.toFloat(), cornerSize);
    g.setColour (textColour);
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.8f, box.getHeight()))));
    drawFittedLine (g, caption, box);
}

void Marvolen_DelayModePanelBase::paint (juce::Graphics& g)
{
    const auto page = getLocalBounds().toFloat();
    g.fillAll (delayPageBackgroundColour);

    for (const auto& [caption, column] : getSections())
    {
        const juce::Rectangle box (truncated (0.8f, column.getWidth()), scaledHeight (0.07f));
        drawHeaderBox (g, caption, box.withCentre ({ column.getCentreX(), scaledHeight (0.075f) }), headerBoxColour,
                       headerTextColour);

        g.setColour (delayPageHighlightColour);

        if (const auto x = static_cast<float> (column.getX()); x > 0.0f)
            g.drawLine (x, 0.0f, x, page.getBottom(), 1.0f);
    }

    g.drawLine ({ page.getBottomLeft(), page.getBottomRight() }, 2.0f);
}

juce::Rectangle<int> Marvolen_DelayModePanelBase::columnBetween (float startRatio, float endRatio) const
{
    return getLocalBounds().withLeft (scaledWidth (startRatio)).withRight (scaledWidth (endRatio));
}

FeedbackDelayPage::FeedbackDelayPage (const ParameterTree& tree, const char* first, const char* second)
    : firstCaption (first), secondCaption (second), feedback (tree, *this), output (tree, *this)
{
}

void FeedbackDelayPage::resized()
{
    layOutModeControls();
    feedback.setBounds (feedbackArea());
    output.setBounds (outputArea());
}

juce::Rectangle<int> FeedbackDelayPage::modeArea() const
{
    return columnBetween (0.0f, delaySectionRatio);
}

juce::Rectangle<int> FeedbackDelayPage::modeHalf (int index) const
{
    const auto first = columnBetween (0.0f, lineColumnRatio);
    return first.withX (index * first.getWidth());
}

juce::Rectangle<int> FeedbackDelayPage::feedbackArea() const
{
    // As wide as the output column whatever the rounding, so that the knobs of both have one size.
    return outputArea().withX (modeArea().getRight());
}

juce::Rectangle<int> FeedbackDelayPage::outputArea() const
{
    return columnBetween (outputSectionRatio, 1.0f);
}

std::vector<FeedbackDelayPage::Section> FeedbackDelayPage::getSections() const
{
    std::vector<Section> sections { { firstCaption, secondCaption != nullptr ? modeHalf (0) : modeArea() } };

    if (secondCaption != nullptr)
        sections.push_back ({ secondCaption, modeHalf (1) });

    sections.push_back ({ "FEEDBACK", feedbackArea() });
    sections.push_back ({ "OUTPUT", outputArea() });
    return sections;
}
} // namespace marvolen

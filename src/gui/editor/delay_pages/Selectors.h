#pragma once

#include "gui/editor/delay_pages/DelayStyles.h"
#include "gui/lookandfeel/controls/ChoiceButtons.h"

// The choice buttons of the delay section. They draw on the pages' background.
namespace marvolen
{
class DelayModeTab final : public ChoiceButtons
{
public:
    explicit DelayModeTab (const ParameterTree& tree);

    void paint (juce::Graphics& g) override;
    void resized() override;
};

/** The short, medium and long ranges of a time knob. */
class DelayTimeTab final : public ChoiceButtons
{
public:
    enum class Captions
    {
        words,
        initials
    };

    DelayTimeTab (const ParameterTree& tree, ParamId id, Captions captions);

    void resized() override;
};

/** "Pre" above "Post", under an arrow that points at the pan knob. */
class SimpleDelayPanPrePostButton final : public ChoiceButtons
{
public:
    explicit SimpleDelayPanPrePostButton (const ParameterTree& tree);

    void paint (juce::Graphics& g) override;
    void resized() override;
};

/** "Pre" beside "Post", for the lo-fi stage and the vowel filter. */
class LofiDelay_LofiPrePostButton final : public ChoiceButtons
{
public:
    LofiDelay_LofiPrePostButton (const ParameterTree& tree, ParamId id);

    /** Takes the bottom of a page's column. */
    void placeAtFootOf (juce::Rectangle<int> column, float sideMarginRatio);

    void resized() override;
};

/** One channel's vowels, with the highest value at the top. */
class FormantDelay_VowelButtonPanel final : public ChoiceButtons
{
public:
    FormantDelay_VowelButtonPanel (const ParameterTree& tree, bool isLeft);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    const bool isLeft;
};

class PMDelay_TimeMulButton final : public ChoiceButtons
{
public:
    explicit PMDelay_TimeMulButton (const ParameterTree& tree);

    void resized() override;
};
} // namespace marvolen

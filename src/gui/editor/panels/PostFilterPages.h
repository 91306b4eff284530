#pragma once

#include "gui/lookandfeel/controls/Knob.h"

// One page for each kind of post filter.
namespace marvolen
{
class PostFilterPage : public Marvolen_GuiCommon
{
protected:
    KnobStyle unipolar() const;
    KnobStyle bipolar() const;

    /** A knob's place, its width and the x of its centre given as shares of the page's width. */
    juce::Rectangle<int> knobAt (float centreRatio, int y, float widthRatio) const;
};

class Marvolen_HpLpPanel final : public PostFilterPage
{
public:
    explicit Marvolen_HpLpPanel (const ParameterTree& tree);

    void resized() override;

private:
    Knob lowCutKnob, highCutKnob;
};

class Marvolen_3BandEqPanel final : public PostFilterPage
{
public:
    explicit Marvolen_3BandEqPanel (const ParameterTree& tree);

    void resized() override;

private:
    void placeBand (Knob& gain, Knob& frequency, float centreRatio);

    Knob lowGain, midGain, highGain, lowFrequency, midFrequency, highFrequency;
};

class Marvolen_SvfPanel final : public PostFilterPage
{
public:
    explicit Marvolen_SvfPanel (const ParameterTree& tree);

    void resized() override;

private:
    Knob cutoffKnob, resonanceKnob, morphSlider;
    ModAmountPair cutoffAmounts;
};

/** Shows which way the spectrum leans at one end of the tilt knob. */
class TiltLoHiDisp final : public Marvolen_GuiCommon
{
public:
    explicit TiltLoHiDisp (bool showsLo) : lo (showsLo) {}

    void paint (juce::Graphics& g) override;

private:
    const bool lo;
};

class Marvolen_TiltPanel final : public PostFilterPage
{
public:
    explicit Marvolen_TiltPanel (const ParameterTree& tree);

    void resized() override;

private:
    Knob tiltKnob, crossoverKnob;
    TiltLoHiDisp loDisplay { true }, hiDisplay { false };
};
} // namespace marvolen

#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
class LinearSliderLook : public Marvolen_CLAF_Base
{
public:
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float thumbPosition, float, float,
                           juce::Slider::SliderStyle, juce::Slider& slider) final
    {
        drawSlider (g, slider, juce::Rectangle (x, y, width, height).toFloat(), thumbPosition);
    }

private:
    /** The thumb's position is in pixels along the slider's axis. */
    virtual void drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                             float thumbPosition) const = 0;
};

/** Draws nothing: for a slider that only holds the value behind a row of buttons. */
class ZuCLAF_CtrlSlider final : public LinearSliderLook
{
    void drawSlider (juce::Graphics&, juce::Slider&, juce::Rectangle<float>, float) const override {}
};

/** An outlined upright bar: one step of the sequencer. */
class ZuCLAF_FlatSlider final : public LinearSliderLook
{
    void drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                     float thumbPosition) const override;
};

/** A line with a round thumb, above the slider's name. */
class Marvolen_CLAF_SmoothSlider final : public LinearSliderLook
{
    void drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                     float thumbPosition) const override;
};

/** The same with "L" and "R" beside the name. */
class ZuCLAF_PanSlider final : public LinearSliderLook
{
    void drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                     float thumbPosition) const override;
};

/** The same with the name above the line and the three filter shapes below it. */
class ZuCLAF_SvfMorphSlider final : public LinearSliderLook
{
    void drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                     float thumbPosition) const override;
};
} // namespace marvolen

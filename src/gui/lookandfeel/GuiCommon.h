#pragma once

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/Looks.h"
#include "gui/lookandfeel/Palette.h"
#include "gui/lookandfeel/PopupSlider.h"

namespace marvolen
{
/** The base of every panel and display widget: the looks for its children, and layout by fractions of its size. */
class Marvolen_GuiCommon : public juce::Component
{
public:
    /** For bipolar knobs: a drag that comes near the centre lands on it. */
    class CenterSnapSlider : public Marvolen_PopupSlider
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;
    };

    static constexpr float titleBarRatio = 0.18f;  // of a section panel's height
    static constexpr float knobHeightRatio = 1.3f; // of a knob's width

    /** Tunes velocity-sensitive dragging, without switching it on. */
    static void setSliderVelocityParameters (juce::Slider& slider);

    int scaledWidth (float fraction) const { return rounded (fraction, getWidth()); }
    int scaledHeight (float fraction) const { return rounded (fraction, getHeight()); }
    float scaledWidthF (float fraction) const { return static_cast<float> (scaledWidth (fraction)); }
    float scaledHeightF (float fraction) const { return static_cast<float> (scaledHeight (fraction)); }

protected:
    /** Outlives the members of a derived panel, so its widgets need not let go of their looks. */
    SharedLooks looks;
};
} // namespace marvolen

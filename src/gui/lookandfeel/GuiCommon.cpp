/*
 * Adjusts how sliders answer a drag: one function snaps values near the centre, the other sets the
 * velocity parameters.
 */
#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
double Marvolen_GuiCommon::CenterSnapSlider::snapValue (double attemptedValue, DragMode)
{
    // Assumes a range from 0 to 1: 0.49 becomes 0.5, while 0.47 passes unchanged.
    return attemptedValue > 0.48f && attemptedValue < 0.52f ? 0.5 : attemptedValue;
}

void Marvolen_GuiCommon::setSliderVelocityParameters (juce::Slider& slider)
{
    constexpr double sensitivity = 1.12, offset = 0.01;
    constexpr int thresholdPixels = 1;
    constexpr bool keySwapsMode = true;

    slider.setVelocityModeParameters (sensitivity, thresholdPixels, offset, keySwapsMode);
}
} // namespace marvolen

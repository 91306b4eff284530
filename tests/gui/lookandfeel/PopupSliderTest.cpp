/*
 * Checks the text and the snapping of CenterSnapSlider. A display type is set on the slider, and
 * getTextFromValue then turns a knob position from 0 to 1 into text in that type's unit. With sync
 * on, the rate type reads as note values instead. Snapping is tested on its own through snapValue.
 */
#include "gui/lookandfeel/GuiCommon.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
class PopupSlider : public testing::Test
{
protected:
    test::MessageLoop loop;
    Marvolen_GuiCommon::CenterSnapSlider slider;

    std::string textAt (double knob) { return slider.getTextFromValue (knob).toStdString(); }
};

TEST_F (PopupSlider, EveryDisplayTypeReadsInItsUnit)
{
    using enum DisplayType;

    // Types in one row share their texts, and each is checked against the whole list. Several
    // texts pin down how numbers are cut: bitDepth at 0.8 is 16 - 14 * 0.8 = 4.8 and reads 4 Bit,
    // and 0.509 reads 50. Pan rounds away from the centre, so 0.4999 is already Left 1. The rate
    // runs in equal ratios: halfway between 0.03 and 20 Hz is the root of 0.6, 0.7746, shown as
    // 0.774.
    const struct
    {
        std::vector<DisplayType> types;
        std::vector<std::pair<double, std::string>> texts;
    } cases[] {
        { { none }, { { 0.5, "" } } },
        { { inputLowCut, inputHighCut, downSample, lowCut, highCut, svfResonance },
          { { 0, "0" }, { 0.509, "50" }, { 1, "100" }, { 1.5, "100" } } },
        { { lfoPhase, duckerSensitivity, tapTiming, percent }, { { -0.1, "0 %" }, { 0.5, "50 %" }, { 1, "100 %" } } },
        { { feedback }, { { 0.5, "55 %" }, { 1, "110 %" } } },
        { { signedPercent }, { { 0, "- 100%" }, { 0.5, "0%" }, { 1, "+ 100%" } } },
        { { pan }, { { 0, "Left 100" }, { 0.25, "Left 50" }, { 0.4999, "Left 1" }, { 0.5, "Center" } } },
        { { pan }, { { 0.5001, "Right 1" }, { 0.75, "Right 50" }, { 1, "Right 100" } } },
        { { bitDepth }, { { 0, "16 Bit" }, { 0.5, "9 Bit" }, { 0.8, "4 Bit" }, { 1, "2 Bit" } } },
        { { tilt }, { { 0, "+6.0 : -6.0" }, { 0.49999, "+0.0 : -0.0" }, { 0.5, "0 : 0" }, { 1, "-6.0 : +6.0" } } },
        { { inputDrive }, { { 0, "0.00 dB" }, { 0.004, "+0.05 dB" }, { 1, "+12.00 dB" } } },
        { { level }, { { 0, "-60.00 dB" }, { 0.99999, "-0.00 dB" }, { 1, "0.00 dB" } } },
        { { delayGain }, { { 0, "+0.00 dB" }, { 1, "+20.00 dB" } } },
        { { delayLevel }, { { 0, "-40.00 dB" }, { 1, "0.00 dB" } } },
        { { eqLowGain, eqMidGain, eqHighGain, followerGain },
          { { 0, "-24.00 dB" }, { 0.5, "0.00 dB" }, { 0.75, "+12.00 dB" } } },
        { { eqLowFrequency }, { { 0.5, "109.54 Hz" } } },
        { { eqMidFrequency }, { { 0.25, "447.21 Hz" } } },
        { { eqHighFrequency }, { { 0.5, "5477.22 Hz" } } },
        { { svfCutoff }, { { 0.5, "948.68 Hz" }, { 0.95, "13410.9 Hz" } } },
        { { tiltFrequency }, { { 0.5, "1095.44 Hz" } } },
        { { lfoRate }, { { 0, "0.03 Hz" }, { 0.5, "0.774 Hz" }, { 1, "20 Hz" } } },
        { { followerAttack }, { { 0.5, "17.3 ms" } } },
        { { followerRelease }, { { 0.5, "89.4 ms" } } },
        { { duckerAttack }, { { 0.5, "42.4 ms" } } },
        { { duckerRelease }, { { 0.5, "346.4 ms" } } },
    };

    for (const auto& [types, texts] : cases)
    {
        for (const auto type : types)
        {
            // The one slider is reused, so a type must leave nothing behind that changes the text
            // of the next.
            slider.setDisplayType (type);

            for (const auto& [knob, text] : texts)
                EXPECT_EQ (textAt (knob), text) << "type " << static_cast<int> (type) << " at " << knob;
        }
    }
}

TEST_F (PopupSlider, ASyncedRateNamesItsNoteValue)
{
    slider.setDisplayType (DisplayType::lfoRate);
    slider.setSync (true);

    // The last note value appears only at the very end, as 0.999 still reads 1/32. Positions
    // outside 0 to 1 read none, whereas the percent types hold them at the nearest end.
    for (const auto& [knob, text] : { std::pair { 0.0, "8Bar" },
                                      { 0.5, "1/4D" },
                                      { 0.999, "1/32" },
                                      { 1.0, "1/32T" },
                                      { 1.1, "none" },
                                      { -0.1, "none" } })
        EXPECT_EQ (textAt (knob), text);
}

TEST_F (PopupSlider, ABipolarKnobSnapsOnlyNearItsCentre)
{
    // The knob snaps when it is less than 0.02 from 0.5: 0.481 and 0.519 land on the centre, while
    // 0.479 and 0.52 stay exactly as dragged.
    for (const auto& [dragged, landed] : { std::pair { 0.479, 0.479 }, { 0.481, 0.5 }, { 0.519, 0.5 }, { 0.52, 0.52 } })
        EXPECT_EQ (slider.snapValue (dragged, juce::Slider::absoluteDrag), landed);
}
} // namespace
} // namespace marvolen

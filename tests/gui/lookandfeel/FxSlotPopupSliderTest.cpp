/*
 * Compares the text that fxKnobText gives for an effect's knob with a fixed table. Knob positions
 * run from 0 to 1, and the unit depends on both effect and knob. The table also covers pairs with
 * no text, and choices such as formant's last vowel, which appears at 1 but not yet at 0.99.
 */
#include "gui/lookandfeel/FxSlotPopupSlider.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
TEST (FxKnobText, EachKnobReadsInTheUnitOfItsEffect)
{
    using enum FxType;

    // Rows that leave out sync test the unsynced text. It matters to time knobs: delay knob 0 at
    // 0.5 reads 173 ms without sync and 1/16D with it, while delay knob 1 and chorus knob 0 keep
    // their unit with sync on.
    const struct
    {
        FxType type;
        int knobIndex;
        double knob;
        std::string text;
        bool sync = false;
    } cases[] {
        { none, 0, 0.5, "" },
        { reverb, 4, 0.5, "" },
        { delay, 5, 0.5, "" },
        { delay, 0, 0.5, "173 ms" },
        { delay, 0, 0.5, "1/16D", true },
        { multiTap, 0, 1, "1/1", true },
        { pingPong, 0, 0, "1/128", true },
        { delay, 1, 0.5, "50 %", true },
        { chorus, 0, 0.5, "0.335 Hz", true },
        { envelopeDelay, 3, 0.5, "Center" },
        { pingPong, 3, 0, "300 Hz" },
        { pingPong, 3, 0.5, "1224.74 Hz" },
        { reverb, 0, 0.5, "22.38 ms" },
        { reverb, 0, 1, "500 ms" },
        { flanger, 0, 1, "10 Hz" },
        { phaser, 4, 0.333, "66 : 34" },
        { randomPan, 1, 0.5, "55 %" },
        { formant, 2, 0.99, "o o o" },
        { formant, 2, 1, "u u u" },
        { highLowPass, 0, 0.5, "50" },
        { clipper, 0, 0.5, "-5.2 dB" },
        { clipper, 0, 1, "0 dB" },
        { compressor, 0, 1, "6 dB" },
        { compressor, 1, 0.5, "1 : 10" },
        { compressor, 4, 0, "+0.00 dB" },
        { gate, 2, 1, "1500 ms" },
        { multiTap, 1, 0.5, "x x o o" },
        { multiTap, 1, 1, "o o o o" },
    };

    for (const auto& row : cases)
        EXPECT_EQ (fxKnobText (row.type, row.knobIndex, row.sync, row.knob).toStdString(), row.text)
            << "effect " << static_cast<int> (row.type) << ", knob " << row.knobIndex;
}
} // namespace
} // namespace marvolen

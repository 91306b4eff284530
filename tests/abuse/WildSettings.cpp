/*
 * Supplies the random parameter values and the range check that the long-running tests share.
 * wildValue chooses a value for one parameter, and automateAtRandom sends such values to
 * parameters that it draws with repeats.
 */
#include "abuse/WildSettings.h"

#include "core/ProcessorFixture.h"

namespace marvolen::test
{
float wildValue (Dice& dice, ParamId id, double chanceOfNonsense)
{
    // Comes before the bypass rule, so the bypass can get nonsense too.
    if (dice.chance (chanceOfNonsense))
        return dice.pick ({ -1.0f, -0.0f, 1.0000001f, 2.0f, 1.0e30f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() });

    // A bypass that is on most of the time would leave most of the signal path unheard.
    if (id == "output_bypass"_id)
        return dice.chance (0.05) ? 1.0f : 0.0f;

    if (dice.chance (0.2))
        return dice.chance (0.5) ? 0.0f : 1.0f;

    const float rangeEnd = ParamTable::get (id).rangeEnd;

    // Lands exactly on a step: with a range end of 28, a draw of 14 gives 0.5. The other three in
    // ten fall through to values between steps.
    if (ParamTable::get (id).wholeValuesOnly && dice.chance (0.7))
        return static_cast<float> (dice.between (0, static_cast<int> (rangeEnd))) / rangeEnd;

    return dice.uniform (0.0f, 1.0f);
}

void automateAtRandom (MarvolenAudioProcessor& processor, Dice& dice, int howMany, double chanceOfNonsense)
{
    for (int count = 0; count < howMany; ++count)
    {
        const ParamId id { dice.between (0, numParameters - 1) };
        automate (processor, id, wildValue (dice, id, chanceOfNonsense));
    }
}

void expectEveryParameterInRange (const MarvolenAudioProcessor& processor)
{
    for (const auto id : allParamIds)
    {
        const float value = processor.getParameterValue (id);
        // Comparisons with NaN are false, so NaN fails here too.
        EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << ParamTable::getId (id) << " is " << value;
    }
}
} // namespace marvolen::test

/*
 * Each step reads an offset in hertz from a table that is built once and shared, adds or subtracts
 * it by the modulation's sign, limits the sum and smooths it. The coefficient call runs this same
 * step, so calling both for one sample would advance the smoother twice.
 */
#include "dsp/ModulatedCutoff.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"
#include "dsp/SmootherPole.h"

namespace marvolen
{
ModulatedCutoff ModulatedCutoff::forLowpass()
{
    static const auto table = buildCutoffTable (100.0f, 18000.0f);
    return { table, 100.0f, 18000.0f };
}

ModulatedCutoff ModulatedCutoff::forHighpass()
{
    static const auto table = buildCutoffTable (10.0f, 3000.0f);
    return { table, 20.0f, 5000.0f };
}

ModulatedCutoff ModulatedCutoff::forStateVariable()
{
    return { *forLowpass().cutoffTable, 50.0f, 18000.0f };
}

// Only the table's address is kept, so the table must outlive the object; the factories' function
// statics do.
ModulatedCutoff::ModulatedCutoff (const CutoffTable& table, float lowestHz, float highestHz)
    : cutoffTable (&table), minimumHz (lowestHz), maximumHz (highestHz)
{
    setSampleRate (defaultSampleRate);
}

ModulatedCutoff::CutoffTable ModulatedCutoff::buildCutoffTable (float lowHz, float highHz)
{
    CutoffTable table;

    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = logCurve (std::sqrt (static_cast<float> (i) / table.size()), lowHz, highHz);

    return table;
}

void ModulatedCutoff::setSampleRate (float sampleRate)
{
    constexpr float smootherCornerHz = 999.99994f;

    samplePeriod = 1.0f / sampleRate;
    pole = smootherPole (smootherCornerHz, sampleRate);
}

float ModulatedCutoff::updateModulatedCutoff (float cutoffHz, float modulation)
{
    // A magnitude of 0.25 gives index 511, whose square root lies about halfway along the curve. A
    // magnitude of 1 reaches the last entry, 2047, so the modulation must already be within -1..1.
    const float offsetHz = (*cutoffTable)[static_cast<unsigned> (magnitude (modulation) * 2047.0f)];
    const float targetHz = clip (modulation >= 0.0f ? cutoffHz + offsetHz : cutoffHz - offsetHz, minimumHz, maximumHz);

    smoothedCutoff = smootherStep (smoothedCutoff, targetHz, pole);
    return smoothedCutoff;
}

float ModulatedCutoff::updateModulatedCoefficient (float cutoffHz, float modulation)
{
    return onePoleCoefficientForOmega (3.1415927f * 2.0f * updateModulatedCutoff (cutoffHz, modulation), samplePeriod);
}
} // namespace marvolen

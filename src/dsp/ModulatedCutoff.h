#pragma once

#include "dsp/StereoBlock.h"

#include <array>

namespace marvolen
{
/** Turns a cutoff and a modulation signal into the moving cutoff of a filter.

    The modulation picks an offset in hertz from a table; the sum is limited and smoothed. The smoothed cutoff starts
    at 0 Hz and is never reset, so a filter opens once, over its first few hundred samples.
*/
class ModulatedCutoff
{
public:
    static ModulatedCutoff forLowpass();
    static ModulatedCutoff forHighpass();
    static ModulatedCutoff forStateVariable();

    /** A coefficient holds for this many samples. */
    static constexpr int refreshInterval = 17;

    void setSampleRate (float sampleRate);

    /** The next cutoff, for a modulation value in -1..1. Even 0 moves the cutoff, by the table's first entry. */
    float updateModulatedCutoff (float cutoffHz, float modulation);

    /** The same step, giving the coefficient of a one-pole. */
    float updateModulatedCoefficient (float cutoffHz, float modulation);

private:
    using CutoffTable = std::array<float, 2048>;

    ModulatedCutoff (const CutoffTable& table, float lowestHz, float highestHz);
    static CutoffTable buildCutoffTable (float lowHz, float highHz);

    const CutoffTable* cutoffTable;
    float minimumHz;
    float maximumHz;
    float samplePeriod = 0.0f;
    float pole = 0.0f;
    float smoothedCutoff = 0.0f;
};
} // namespace marvolen

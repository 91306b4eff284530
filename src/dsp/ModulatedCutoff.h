#pragma once

#include "dsp/StereoBlock.h"

#include <algorithm>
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

/** Splits blocks into the stretches over which a modulated cutoff's coefficient holds, counting on across blocks. */
class CutoffRefreshCountdown
{
public:
    explicit CutoffRefreshCountdown (int samplesBeforeFirstRefresh = 0)
        : samplesUntilRefresh (samplesBeforeFirstRefresh)
    {
    }

    /** The next block starts with a refresh. */
    void restart() { samplesUntilRefresh = 0; }

    /** Calls refresh (start) wherever a stretch begins with a refresh, and then play (start, end) for the stretch. */
    template <typename Refresh, typename Play>
    void forEachStretch (int numSamples, Refresh&& refresh, Play&& play)
    {
        for (int start = 0; start < numSamples;)
        {
            if (samplesUntilRefresh == 0)
            {
                refresh (start);
                samplesUntilRefresh = ModulatedCutoff::refreshInterval;
            }

            const int end = std::min (numSamples, start + samplesUntilRefresh);
            samplesUntilRefresh -= end - start;
            play (start, end);
            start = end;
        }
    }

private:
    int samplesUntilRefresh;
};
} // namespace marvolen

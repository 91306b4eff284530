/*
 * Glides two cutoff frequencies and passes them to a one-pole high-pass and a one-pole low-pass,
 * at most once per block.
 */
#include "engine/post_filters/PostFilterHpLpUnit.h"

#include "dsp/Curves.h"

namespace marvolen
{
PostFilterHpLpUnit::PostFilterHpLpUnit()
{
    setSampleRate (defaultSampleRate);
    lowCutHz.setTarget (20.0f);
    highCutHz.setTarget (18000.0f);
}

void PostFilterHpLpUnit::setSampleRate (float sampleRate)
{
    lowCutHz.prepare (sampleRate, amountRampSeconds);
    lowCut.setSampleRate (sampleRate);
    // process() sets a cutoff only while its glide moves, so a resting one must be set here for
    // the new rate.
    lowCut.setCutoff (lowCutHz.getTarget());

    highCutHz.prepare (sampleRate, amountRampSeconds);
    highCut.setSampleRate (sampleRate);
    highCut.setCutoff (highCutHz.getTarget());
}

void PostFilterHpLpUnit::setParameter (ParamId id, float value)
{
    // A curve value of 0 gives 20 Hz and 1 gives 3800 Hz; for the high cut they give 250 and 17000
    // Hz.
    if (id == "postfilter_hplp_locut"_id)
        lowCutHz.setTarget (amountCurve (value) * 3780.0f + 20.0f);
    else if (id == "postfilter_hplp_hicut"_id)
        highCutHz.setTarget (amountCurve (value) * 16750.0f + 250.0f);
}

void PostFilterHpLpUnit::process (StereoBlock block, const ModulationBlock&)
{
    if (lowCutHz.isMoving())
        lowCut.setCutoff (lowCutHz.next());

    if (highCutHz.isMoving())
        highCut.setCutoff (highCutHz.next());

    applyCuts (block, lowCut, highCut);
}
} // namespace marvolen

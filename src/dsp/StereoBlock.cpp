/*
 * Scales a block in place or finds its peak, one channel at a time, with JUCE's vector operations.
 */
#include "dsp/StereoBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace marvolen
{
void applyGain (StereoBlock block, float leftGain, float rightGain)
{
    if (leftGain != 1.0f)
        juce::FloatVectorOperations::multiply (block.left, leftGain, block.numSamples);

    if (rightGain != 1.0f)
        juce::FloatVectorOperations::multiply (block.right, rightGain, block.numSamples);
}

float peakMagnitude (StereoBlock block)
{
    const auto left = juce::FloatVectorOperations::findMinAndMax (block.left, block.numSamples);
    const auto right = juce::FloatVectorOperations::findMinAndMax (block.right, block.numSamples);
    // The minimum is negated so that a negative peak counts: samples from -0.8 to 0.5 give 0.8.
    return std::max ({ -left.getStart(), left.getEnd(), -right.getStart(), right.getEnd() });
}
} // namespace marvolen

/*
 * Prepares the reverb's input stage for a sample rate and moves its state on between blocks and
 * runs. beginBlock turns the gliding pre-delay into a whole delay and a coefficient, which process
 * in the header then uses for the block.
 */
#include "fx/reverb/ReverbInput.h"

namespace marvolen
{
namespace
{
constexpr std::array diffuserLengths { 142, 107, 379, 277 };
constexpr double preDelayRampSeconds = 0.0002;
} // namespace

void FxLib_ReverbInput::setSampleRate (float rate)
{
    sampleRate = rate;
    preDelaySeconds.prepare (rate, preDelayRampSeconds);

    // With no pre-delay set yet, the one-sample default from the header stays.
    if (preDelaySeconds.getTarget() > 0.0f)
        preDelay = AllpassDelay (std::min (preDelaySeconds.getTarget(), longestPreDelaySeconds) * rate);

    // The read reaches one sample past the whole delay, so the line is longer than the longest
    // pre-delay.
    preDelayLine.resize (static_cast<int> (longestPreDelaySeconds * rate) + 2);
    lowpass.setSampleRate (rate);

    for (std::size_t i = 0; i < diffusers.size(); ++i)
        diffusers[i].resize (reverbLength (diffuserLengths[i], rate));

    clear();
}

void FxLib_ReverbInput::clear()
{
    preDelayLine.clear();
    interpolator = 0.0f;
    lowpass.reset();

    for (auto& diffuser : diffusers)
        diffuser.clear();
}

void FxLib_ReverbInput::beginBlock()
{
    if (preDelaySeconds.isMoving())
        preDelay = AllpassDelay (clip (preDelaySeconds.next(), 0.0f, longestPreDelaySeconds) * sampleRate);
}

void FxLib_ReverbInput::endRun (int numSamples)
{
    preDelayLine.endRun (numSamples);

    for (auto& diffuser : diffusers)
        diffuser.endRun (numSamples);
}
} // namespace marvolen

#pragma once

#include "fx/Effects.h"
#include "support/Signals.h"

namespace marvolen::test
{
/** Knobs 1 to 5, then buttons 1 to 4. Those left out are 0. */
using FxControls = std::array<float, numFxControls>;

/** The gain at each sample of a block across which the gain glides: the step is added sample by sample. */
inline std::vector<float> gainRamp (float from, float to, int numSamples)
{
    const float step = (to - from) / static_cast<float> (numSamples);
    std::vector<float> gains (static_cast<std::size_t> (numSamples));

    for (float gain = from; auto& sample : gains)
    {
        sample = gain;
        gain += step;
    }

    return gains;
}

/** One effect, given all its controls and then prepared, as a slot does when a project is opened. */
class EffectRig
{
public:
    static constexpr float defaultRate = 48000.0f;

    EffectRig (FxType type, const FxControls& controls, float rate = defaultRate, int samplesPerBlock = 64)
        : effect (createEffect (type)), sampleRate (rate), blockSize (samplesPerBlock)
    {
        for (int index = 0; index < numFxControls; ++index)
            effect->setParameter (static_cast<FxControl> (index), controls[static_cast<std::size_t> (index)]);

        effect->prepareToPlay (sampleRate, blockSize);
    }

    /** Goes on from where the last call ended. */
    Audio play (Audio input)
    {
        return render (std::move (input), blockSize, [this] (StereoBlock block) { effect->processFx (block); });
    }

    /** Plays silence, so that ramps and glides arrive. */
    EffectRig& settle (double seconds = 1.0)
    {
        play (silence (static_cast<int> (seconds * sampleRate)));
        return *this;
    }

    ZuFxLib_FxProcBase* operator->() { return effect.get(); }

private:
    std::unique_ptr<ZuFxLib_FxProcBase> effect;
    float sampleRate;
    int blockSize;
};
} // namespace marvolen::test

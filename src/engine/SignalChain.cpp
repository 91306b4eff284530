/*
 * Runs a block through the plug-in in place. After the buffers are sized and the tempo passed on,
 * the input is cleaned and copied for the dry path, then the block goes through the input stage,
 * effects, delay, more effects and post filters, and the output stage joins it with the copy.
 * Modulation is generated once per block, and the same signals serve the later stages that take
 * them. Parameters, sample rate and block size reach the stages through one list.
 */
#include "engine/SignalChain.h"

#include "dsp/Curves.h"

namespace marvolen
{
namespace
{
/** 180 dB over full scale, and far enough below the largest float that no stage overflows. */
constexpr float maxInputLevel = 1.0e9f;

/** One NaN or infinity would stay in the filters and feedback lines for good, so it reads as 0. */
template <typename Sample>
Sample sanitised (Sample input)
{
    // A comparison with NaN is false and infinity exceeds the largest float, so both become 0,
    // while a finite 1.0e12 is clipped to 1.0e9.
    return magnitude (input) <= std::numeric_limits<float>::max() ? clip (input, -maxInputLevel, maxInputLevel)
                                                                  : Sample {};
}

void sanitiseAndCopy (float* samples, float* copy, int numSamples)
{
    int i = 0;

    // Whole groups of four only: of 10 samples this loop takes 0 to 7, and the one below takes 8
    // and 9.
    for (; i + 4 <= numSamples; i += 4)
    {
        const Lanes four = sanitised<Lanes> (_mm_loadu_ps (samples + i));
        _mm_storeu_ps (samples + i, four);
        _mm_storeu_ps (copy + i, four);
    }

    for (; i < numSamples; ++i)
        copy[i] = samples[i] = sanitised (samples[i]);
}
} // namespace

SignalChain::SignalChain()
{
    growBuffers();
}

std::array<ZuFxProcessorBase*, 7> SignalChain::stages()
{
    // A stage missing here would get no parameters, sample rate or block size. This is not the
    // processing order: process runs modGenerators before inputStage.
    return { &inputStage,     &modGenerators,       &delayModeProcessor, &effectSlots[0],
             &effectSlots[1], &postFilterProcessor, &outputStage };
}

void SignalChain::sampleRateChanged()
{
    for (auto* stage : stages())
        stage->prepareToPlay (getSampleRate(), getMaxBlockSize());
}

void SignalChain::growBuffers()
{
    for (auto* channel : { &dryLeft, &dryRight })
        channel->resize (static_cast<std::size_t> (getMaxBlockSize()));

    for (auto* stage : stages())
        stage->setMaxBlockSize (getMaxBlockSize());
}

void SignalChain::parameterChanged (ParamId id, float value)
{
    for (auto* stage : stages())
        stage->parameterChanged (id, value);

    for (std::size_t slot = 0; slot < numFxSlots; ++slot)
        if (id == "fxslot#_prepost"_ids[slot])
            slotPlacements[slot] = isOn (value) ? Placement::afterDelay : Placement::beforeDelay;
}

void SignalChain::clearDelayAndFxState()
{
    delayModeProcessor.clearCurrentMode();

    for (auto& slot : effectSlots)
        slot.requestClear();
}

void SignalChain::process (StereoBlock block, const Transport& transport)
{
    // Must come before takeInput, which writes numSamples values into dry buffers that growBuffers
    // sizes from getMaxBlockSize.
    setMaxBlockSize (block.numSamples);
    followTempo (transport);

    const auto dry = takeInput (block);
    // Needs the cleaned block, as a NaN would stay in a follower's envelope, and needs it before
    // inputStage changes it.
    const auto modulation = modGenerators.processModSignals (block, transport);

    inputStage.processSection (block, modulation);
    processEffects (block, Placement::beforeDelay);
    processDelay (block, modulation);
    processEffects (block, Placement::afterDelay);
    postFilterProcessor.processSection (block, modulation);
    outputStage.processSection (block, dry, modulation);
}

void SignalChain::followTempo (const Transport& transport)
{
    const auto bpm = transport.usableTempo();

    // Without a usable tempo the stages keep the last one they were given.
    if (! bpm)
        return;

    delayModeProcessor.setBpm (*bpm);

    for (auto& slot : effectSlots)
        slot.setBpm (*bpm);
}

/** Makes the block safe to process, and returns a copy of it for the dry path. */
StereoBlock SignalChain::takeInput (StereoBlock block)
{
    sanitiseAndCopy (block.left, dryLeft.data(), block.numSamples);
    sanitiseAndCopy (block.right, dryRight.data(), block.numSamples);
    return { dryLeft.data(), dryRight.data(), block.numSamples };
}

void SignalChain::processEffects (StereoBlock block, Placement placement)
{
    // Slots with the same placement run in series, slot 0 first. A slot matches just one of the
    // two calls in process, so it runs once per block.
    for (std::size_t slot = 0; slot < numFxSlots; ++slot)
        if (slotPlacements[slot] == placement)
            effectSlots[slot].processFx (block);
}

/** The delay runs at half level, which gives its feedback 6 dB more room before it saturates. */
void SignalChain::processDelay (StereoBlock block, const ModulationBlock& modulation)
{
    // The two gains must stay reciprocal: a sample of 0.8 enters the delay at 0.4 and, if passed
    // unchanged, comes out at 0.8 again.
    applyGain (block, 0.5f);
    delayModeProcessor.processSection (block, modulation);
    applyGain (block, 2.0f);
}
} // namespace marvolen

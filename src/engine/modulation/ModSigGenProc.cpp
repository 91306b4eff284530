/*
 * Produces the two modulation signals of a block. Each slot either writes raw samples into its
 * buffer or hands back an oscillator, and smooth then draws on both sources in one loop and puts
 * the low-passed result into the same buffers. The returned block only points at those buffers.
 */
#include "engine/modulation/ModSigGenProc.h"

#include "dsp/OnePole.h"

namespace marvolen
{
namespace
{
// Gives samples that a slot has already written through the same next() as an oscillator, so
// smooth can take either. It reads the buffer that smooth writes to, which works because each
// sample is read before it is replaced.
struct WrittenSignal
{
    float next() { return *sample++; }

    const float* sample;
};

/** Calls the action with whatever gives a slot's unsmoothed samples. */
template <typename Action>
void withSource (ZuLfoUnit::Oscillator* oscillator, WrittenSignal written, Action&& action)
{
    // Choosing here, once per block, gives smooth a version for each pair of source types and
    // keeps the branch out of its loop.
    if (oscillator != nullptr)
        action (*oscillator);
    else
        action (written);
}
} // namespace

Marvolen_ModSigGenProc::Marvolen_ModSigGenProc()
{
    sampleRateChanged();
    growBuffers();
}

void Marvolen_ModSigGenProc::sampleRateChanged()
{
    for (auto& slot : slots)
        slot.setSampleRate (getSampleRate());

    smoothingState = Lanes {};
}

void Marvolen_ModSigGenProc::growBuffers()
{
    for (auto& signal : signals)
        signal.resize (static_cast<std::size_t> (getMaxBlockSize()));
}

void Marvolen_ModSigGenProc::parameterChanged (ParamId id, float value)
{
    for (auto& slot : slots)
        slot.parameterChanged (id, value);
}

ModulationBlock Marvolen_ModSigGenProc::processModSignals (StereoBlock input, const Transport& transport)
{
    if (const auto bpm = transport.usableTempo())
        for (auto& slot : slots)
            slot.setBpm (*bpm);

    const StereoBlock output { signals[0].data(), signals[1].data(), input.numSamples };
    const ModulationBlock modulation { { output.left, output.right }, { slots[0].isOn(), slots[1].isOn() } };
    const auto position = transport.playingPosition();

    // Null means that the slot has written its samples itself or is off.
    auto* const oscillator1 = slots[0].generate (input, output.left, position);
    auto* const oscillator2 = slots[1].generate (input, output.right, position);

    if (modulation.anyOn())
        withSource (oscillator1, { output.left },
                    [&] (auto& source1) {
                        withSource (oscillator2, { output.right },
                                    [&] (auto& source2) { smooth (source1, source2, output); });
                    });

    // This has to follow smooth, which fills both buffers even if just one slot is on, and would
    // leave the held state of the other in its signal.
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (! modulation.isOn[slot])
            std::fill_n (signals[slot].begin(), input.numSamples, 0.0f);

    return modulation;
}

/** Oscillators and low-passes all wait on their previous sample, so in one loop the four cost little more than one. */
template <typename Source1, typename Source2>
void Marvolen_ModSigGenProc::smooth (Source1& source1, Source2& source2, StereoBlock output)
{
    // A coefficient of 0 keeps the state for when the slot is on again.
    const auto coefficientOf = [] (const ModSlot& slot) { return slot.isOn() ? slot.getSmoothingCoefficient() : 0.0f; };
    const Lanes coefficients { coefficientOf (slots[0]), coefficientOf (slots[1]) };

    // The loop works on local copies, which the compiler can keep in registers as no write to the
    // output can alias them.
    auto first = source1;
    auto second = source2;
    auto state = smoothingState;

    for (int i = 0; i < output.numSamples; ++i)
        output.setFrame (i, onePoleStep (state, Lanes { first.next(), second.next() }, coefficients));

    // For an oscillator this stores phase and output in the slot's LFO, where the next block and
    // the readout find them. A WrittenSignal ends with the block.
    source1 = first;
    source2 = second;
    smoothingState = state;
}
} // namespace marvolen

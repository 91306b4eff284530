/*
 * Joins the signal chain to the other threads. Changes wait in a mailbox and clear requests in a
 * flag, and collectRequests takes both at the start of a block or a preparation, so that they do
 * not reach the chain in the middle of one. Once the chain has run, the finished block is metered
 * and the modulator positions are published.
 */
#include "engine/MainEngine.h"

#include "engine/LiveValues.h"
#include "engine/SignalChain.h"

namespace marvolen
{
Marvolen_MainEngine::Marvolen_MainEngine()
    : chain (std::make_unique<SignalChain>()), liveValues (std::make_unique<LiveValues>())
{
}

// Defaulted here because unique_ptr needs the complete types to delete them.
Marvolen_MainEngine::~Marvolen_MainEngine() = default;

void Marvolen_MainEngine::prepareToPlay (float sampleRate, int blockSize)
{
    collectRequests();
    // A sample rate of 0 or below falls back to the default.
    chain->prepareToPlay (sampleRate > 0.0f ? sampleRate : defaultSampleRate, blockSize);
}

void Marvolen_MainEngine::process (StereoBlock block, const Transport& transport)
{
    // An empty block leaves waiting requests for the next one, and has no sample for the meters to
    // read.
    if (block.numSamples <= 0)
        return;

    collectRequests();
    chain->process (block, transport);

    liveValues->publishMeters (block);

    for (int slot = 0; slot < numModSlots; ++slot)
        liveValues->publishModulator (slot, chain->getModulatorReadout (slot));
}

void Marvolen_MainEngine::parameterChanged (ParamId id, float value)
{
    // The stages index tables with these values, so they rely on the range.
    mailbox.post (id, clip (value, 0.0f, ParamTable::get (id).rangeEnd));
}

void Marvolen_MainEngine::clearDelayAndFxState()
{
    clearRequested = true;
}

void Marvolen_MainEngine::collectRequests()
{
    // First, as it is asked for before a preset loads and is meant for what played until then.
    if (clearRequested && clearRequested.exchange (false))
        chain->clearDelayAndFxState();

    mailbox.collect ([this] (ParamId id, float value) { chain->parameterChanged (id, value); });
}

juce::Value Marvolen_MainEngine::getMeterValue (int channel) const
{
    // Copies of a juce::Value share one source, which is why the returned one keeps following the
    // meter.
    return liveValues->getMeter (channel);
}

juce::Value Marvolen_MainEngine::getLfoPhaseValue (int slot) const
{
    return liveValues->getModulator (slot).lfoPhase.value;
}

juce::Value Marvolen_MainEngine::getLfoOutputValue (int slot) const
{
    return liveValues->getModulator (slot).lfoOutput.value;
}

juce::Value Marvolen_MainEngine::getEnvFollowerLevelValue (int slot) const
{
    return liveValues->getModulator (slot).followerLevel.value;
}

juce::Value Marvolen_MainEngine::getStepSeqStepValue (int slot) const
{
    return liveValues->getModulator (slot).stepSeqStep.value;
}

juce::Value Marvolen_MainEngine::getGridSeqStepValue (int slot) const
{
    return liveValues->getModulator (slot).gridSeqStep.value;
}
} // namespace marvolen

#pragma once

#include "dsp/StereoBlock.h"
#include "engine/ParameterMailbox.h"
#include "engine/Transport.h"

#include <memory>

namespace juce
{
class Value;
}

namespace marvolen
{
class LiveValues;
class SignalChain;

/** The plug-in's signal path, and the one place where threads meet.

    Changes and requests from any thread wait here until the next block or preparation takes them to the signal chain,
    which is single-threaded; what the editor shows goes back through LiveValues.
*/
class Marvolen_MainEngine
{
public:
    Marvolen_MainEngine();
    ~Marvolen_MainEngine();

    /** Never at the same time as process. */
    void prepareToPlay (float sampleRate, int blockSize);

    /** Works in place, on two distinct channels. Allocates only for a block longer than any prepared or seen. */
    void process (StereoBlock block, const Transport& transport);

    /** Any thread, lock-free. Takes a plain value, which is heard from the next block. */
    void parameterChanged (ParamId id, float value);

    /** Any thread, lock-free. The next block empties the current delay mode and each slot's delay effect. */
    void clearDelayAndFxState();

    /** Message thread. Each value follows its source; channels and slots count from 0. */
    juce::Value getMeterValue (int channel) const;
    juce::Value getLfoPhaseValue (int slot) const;
    juce::Value getLfoOutputValue (int slot) const;
    juce::Value getEnvFollowerLevelValue (int slot) const;
    juce::Value getStepSeqStepValue (int slot) const;
    juce::Value getGridSeqStepValue (int slot) const;

private:
    void collectRequests();

    ParameterMailbox mailbox;
    std::atomic<bool> clearRequested { false };
    const std::unique_ptr<SignalChain> chain;
    const std::unique_ptr<LiveValues> liveValues;
};
} // namespace marvolen

#pragma once

#include "core/CallbackTimer.h"
#include "core/CompareHandler.h"
#include "core/Parameter.h"
#include "core/Randomizer.h"
#include "core/UndoHistory.h"

#include <mutex>

namespace marvolen
{
/** The parameter layer: the parameters themselves, and everything that changes many of them at once.

    Undo: changes less than 50 ms apart form one step, whoever makes them. Each operation here that sets several
    parameters is a step of its own.

    Threads: single parameters are lock-free. Operations on many take the state lock, which the audio thread never
    does, and tell the host and the widgets only after releasing it, so that those may call back or wait.
*/
class ZuParamBase : public ZuAB_CompareHandler, private juce::AudioProcessorParameter::Listener
{
public:
    ~ZuParamBase() override;

    /** For attachments. Its ValueTree lags behind the parameters and is not used. */
    juce::AudioProcessorValueTreeState& getValueTreeState() { return valueTreeState; }
    Parameter& getParameterById (ParamId id) const { return *parameters[static_cast<std::size_t> (id)]; }

    /** These take and give normalised values. */
    float getParameterValue (ParamId id) const { return getParameterById (id).getValue(); }
    ParameterValues getParameterValues() const;
    void setParameterValue (ParamId id, float value) { getParameterById (id).setValueNotifyingHost (value); }

    /** One edit by the user: a single undo step, and a gesture for the host on each parameter. */
    void setParameterValues (const ParameterChanges& changes);

    /** Every parameter goes back to its default, locks or not. */
    void initializeAllParameters();

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    /** Ends the open undo step now, not after the next pause. */
    void beginNewTransaction();

    void switchSnapshot (int target) override;
    void copySnapshotToOther() override;
    void resetSnapshots() override;

    /** Message thread. The keys are randomizerFlagKeys; the flags start on and are not saved. */
    void setRandomizerFlag (const juce::String& key, bool isOn);
    RandomizerFlags getRandomizerFlags() const { return randomizerFlags; }

    /** Rolls new values for the flagged sections or, with reset, puts the same parameters back to their defaults. */
    void randomizeSections (bool reset);

    /** While a lock is on, loading a state or a preset leaves the output's or the ducker's parameters alone. */
    bool getOutLock() const { return outLock.get(); }
    bool getDuckLock() const { return duckLock.get(); }
    void setOutLock (bool isOn) { outLock.set (isOn); }
    void setDuckLock (bool isOn) { duckLock.set (isOn); }
    juce::Value getOutLockValue() const { return outLock.share(); }
    juce::Value getDuckLockValue() const { return duckLock.share(); }

    /** True during an A/B switch, and from when the editor sets it until 80 ms after the next state is read. */
    juce::Value getPresetLoadingValue() const { return presetLoading.share(); }

protected:
    /** Adds the parameters to the processor, which must outlive this. */
    explicit ZuParamBase (juce::AudioProcessor& processor);

    /** Hears each new plain value on the thread that set it, which may be the audio thread. */
    virtual void parameterChanged (ParamId id, float plainValue) = 0;

    /** Calls decide under the state lock, and makes the changes that it returns as one undo step. */
    void applyAsOneStep (const std::function<ParameterChanges()>& decide);

    bool isLocked (ParamId id) const;

    /** Guards the snapshots and the undo history, and keeps a save from seeing half of a load. */
    mutable std::mutex stateLock;
    SharedValue presetLoading { false };

private:
    juce::AudioProcessorValueTreeState::ParameterLayout createParameters();
    void closeUndoStepAfterPause();

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool isStarting) override;

    std::array<Parameter*, numParameters> parameters {};
    juce::AudioProcessorValueTreeState valueTreeState;

    SharedValue outLock { false }, duckLock { false };
    RandomizerFlags randomizerFlags {};
    juce::Random random;

    UndoHistory history;
    std::atomic<juce::uint32> lastChangeMs { 0 }, lastGestureMs { 0 };
    CallbackTimer undoTimer { [this] { closeUndoStepAfterPause(); } };
};
} // namespace marvolen

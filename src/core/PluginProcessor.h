#pragma once

#include "core/ParamBase.h"
#include "core/PluginSettingState.h"
#include "dsp/Ramp.h"
#include "engine/MainEngine.h"

namespace marvolen
{
/** What the host talks to: it runs the engine, fades the output bypass, and saves and restores the state.

    It has no editor; the plug-in's entry point derives from it to add one.
*/
class MarvolenAudioProcessor : public juce::AudioProcessor, public ZuParamBase, public PluginSettingState
{
public:
    MarvolenAudioProcessor();

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    /** The state calls may come from any thread that can afford to wait, and need no message loop. */
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int numBytes) override;

    /** The state as one element, which is also what a preset file holds. */
    juce::XmlElement getStateXml() const;

    /** Loads a preset as one undo step, keeping the locks as they are.
        Returns false, having changed nothing, for null or for an element that is not a state. */
    bool readStateFromXml (const juce::XmlElement* state);

    /** True for 300 ms after each attempt to read a state. */
    bool isStateLoading() const;

    Marvolen_MainEngine& getMainEngine() { return mainEngine; }

    juce::Value getMeterValue (int channel) const { return mainEngine.getMeterValue (channel); }
    juce::Value getLfoPhaseValue (int slot) const { return mainEngine.getLfoPhaseValue (slot); }
    juce::Value getLfoOutputValue (int slot) const { return mainEngine.getLfoOutputValue (slot); }
    juce::Value getEnvFollowerLevelValue (int slot) const { return mainEngine.getEnvFollowerLevelValue (slot); }
    juce::Value getStepSeqStepValue (int slot) const { return mainEngine.getStepSeqStepValue (slot); }
    juce::Value getGridSeqStepValue (int slot) const { return mainEngine.getGridSeqStepValue (slot); }

    const juce::String getName() const override { return "Marvolen"; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    enum class StateSource
    {
        preset,
        host
    };

    void parameterChanged (ParamId id, float plainValue) final { mainEngine.parameterChanged (id, plainValue); }

    void aimBypassGain();
    Transport readTransport() const;

    bool readState (const juce::XmlElement* state, StateSource source);
    ParameterChanges takeOverState (const juce::XmlElement& state, StateSource source);
    void finishLoad();

    Marvolen_MainEngine mainEngine;
    Ramp bypassGain;
    std::atomic<double> stateLoadingEndMs { 0.0 };
    CallbackTimer finishLoadTimer { [this] { finishLoad(); } };
};
} // namespace marvolen

#include "core/PluginProcessor.h"
#include "core/StateFormat.h"

// The processor's state element: what host chunks and preset files hold.
namespace marvolen
{
namespace
{
constexpr auto versionAttribute = "pluginVersion";
constexpr auto presetNameAttribute = "presetName";
constexpr auto presetPathAttribute = "lastPresetFolder"; // a file's path, despite the name
constexpr auto outLockAttribute = "outLock";
constexpr auto duckLockAttribute = "duckLock";
constexpr auto snapshotIndexAttribute = "snapshot_index";

constexpr double stateLoadingMs = 300.0;
constexpr int finishLoadDelayMs = 80;
} // namespace

juce::XmlElement MarvolenAudioProcessor::getStateXml() const
{
    const std::scoped_lock lock (stateLock);

    juce::XmlElement state (rootTag);
    state.setAttribute (versionAttribute, currentStateVersion);
    state.setAttribute (presetNameAttribute, getPresetName());
    state.setAttribute (presetPathAttribute, getCurrentPresetPath());
    state.setAttribute (outLockAttribute, getOutLock() ? 1 : 0);
    state.setAttribute (duckLockAttribute, getDuckLock() ? 1 : 0);
    writeParameterValues (getParameterValues(), state);
    state.setAttribute (snapshotIndexAttribute, getSnapshotIndex());
    state.addChildElement (createSnapshotXml().release());
    return state;
}

void MarvolenAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    destination = encodeChunk (getStateXml());
}

void MarvolenAudioProcessor::setStateInformation (const void* data, int numBytes)
{
    if (const auto state = decodeChunk (data, numBytes))
        readState (state.get(), StateSource::host);
}

bool MarvolenAudioProcessor::readStateFromXml (const juce::XmlElement* state)
{
    return readState (state, StateSource::preset);
}

bool MarvolenAudioProcessor::isStateLoading() const
{
    return juce::Time::getMillisecondCounterHiRes() < stateLoadingEndMs;
}

bool MarvolenAudioProcessor::readState (const juce::XmlElement* state, StateSource source)
{
    stateLoadingEndMs = juce::Time::getMillisecondCounterHiRes() + stateLoadingMs;

    if (! isState (state))
    {
        presetLoading.set (false);
        return false;
    }

    applyAsOneStep ([&] { return takeOverState (*state, source); });
    finishLoadTimer.startTimer (finishLoadDelayMs);
    return true;
}

/** Takes everything but the parameters from the state, and returns what those should become. */
ParameterChanges MarvolenAudioProcessor::takeOverState (const juce::XmlElement& state, StateSource source)
{
    setPresetName (state.getStringAttribute (presetNameAttribute));
    setCurrentPresetPath (state.getStringAttribute (presetPathAttribute));
    setSnapshotIndex (state.getIntAttribute (snapshotIndexAttribute));
    restoreSnapshots (state);

    auto changes = changesTo (upgradeValues (readParameterValues (state), state.getStringAttribute (versionAttribute)));
    std::erase_if (changes, [this] (const ParameterChange& change) { return isLocked (change.id); });

    // The locks that are on hold against the load; those that a project saved take effect only after it.
    if (source == StateSource::host)
    {
        setOutLock (state.getBoolAttribute (outLockAttribute));
        setDuckLock (state.getBoolAttribute (duckLockAttribute));
    }

    return changes;
}

/** Gives each effect in use all of its controls once more, whether or not the load has changed them. */
void MarvolenAudioProcessor::finishLoad()
{
    finishLoadTimer.stopTimer();

    for (const std::size_t slot : { 0u, 1u })
        if (getParameterValue ("fxslot#_fxtype"_ids[slot]) != 0.0f)
            for (auto id = "fxslot#_knob1"_ids[slot]; id <= "fxslot#_button4"_ids[slot]; id = id + 1)
                getParameterById (id).reportValue();

    presetLoading.set (false);
}
} // namespace marvolen

/*
 * Carries out every operation that sets many parameters at once, and cuts the flow of changes into
 * undo steps. Undo, redo, snapshot switches and the randomizer go through applyAsOneStep, which
 * decides and stores under the state lock and notifies listeners after releasing it. Each change
 * of a value also stamps lastChangeMs, and a timer on the message thread closes the open step once
 * that stamp is old enough.
 */
#include "core/ParamBase.h"

#include "core/StateFormat.h"

namespace marvolen
{
namespace
{
constexpr juce::uint32 undoPauseMs = 50;

/** The audio thread cannot start a timer, so ours keeps looking, often enough to see a change before its pause ends. */
constexpr int undoPollMs = 40;

// Unsigned subtraction stays right when the counter wraps: from 4294967290 to 4 gives 10.
juce::uint32 millisecondsSince (juce::uint32 time)
{
    return juce::Time::getMillisecondCounter() - time;
}
} // namespace

// createParameters fills the parameters array while valueTreeState is being built, so the array
// must stay declared before it; otherwise its own initialiser would wipe the pointers afterwards.
ZuParamBase::ZuParamBase (juce::AudioProcessor& processor)
    : valueTreeState (processor, nullptr, rootTag, createParameters())
{
    for (auto* parameter : parameters)
        parameter->addListener (this);

    randomizerFlags.fill (true);
    undoTimer.startTimer (undoPollMs);
}

ZuParamBase::~ZuParamBase()
{
    // The processor owns the parameters and outlives this object, so they must forget it as a
    // listener.
    for (auto* parameter : parameters)
        parameter->removeListener (this);
}

juce::AudioProcessorValueTreeState::ParameterLayout ZuParamBase::createParameters()
{
    const auto onChange = [this] (ParamId id, float plainValue)
    {
        lastChangeMs = juce::Time::getMillisecondCounter();
        parameterChanged (id, plainValue);
    };

    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    for (const auto id : allParamIds)
    {
        auto parameter = std::make_unique<Parameter> (id, onChange);
        parameters[static_cast<std::size_t> (id)] = parameter.get();
        layout.add (std::move (parameter));
    }

    return layout;
}

ParameterValues ZuParamBase::getParameterValues() const
{
    return ParameterValues::from ([this] (ParamId id) { return getParameterValue (id); });
}

// The mutex is not recursive: decide must not call anything that takes the state lock, such as
// canUndo or beginNewTransaction.
void ZuParamBase::applyAsOneStep (const std::function<ParameterChanges()>& decide)
{
    std::vector<Parameter*> changed;

    {
        const std::scoped_lock lock (stateLock);
        // Edits made just before get a step of their own, and decide sees a history without an
        // open step.
        history.closeStep (getParameterValues());

        for (const auto [id, value] : decide())
        {
            auto& parameter = getParameterById (id);
            const float before = parameter.getValue();
            parameter.setValue (value);

            // Compares what was really stored, since setValue clamps and rounds. With whole values
            // and a range end of 4, 0.26 reads back as 0.25, which is no change if it was 0.25
            // before.
            if (parameter.getValue() != before)
                changed.push_back (&parameter);
        }

        history.closeStep (getParameterValues());
    }

    for (auto* parameter : changed)
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void ZuParamBase::setParameterValues (const ParameterChanges& changes)
{
    // Starting a gesture can call beginNewTransaction, which takes the state lock, so the gestures
    // have to stay outside applyAsOneStep.
    for (const auto& change : changes)
        getParameterById (change.id).beginChangeGesture();

    applyAsOneStep ([&] { return changes; });

    for (const auto& change : changes)
        getParameterById (change.id).endChangeGesture();
}

void ZuParamBase::initializeAllParameters()
{
    applyAsOneStep ([] { return changesTo (ParameterValues::defaults()); });
}

bool ZuParamBase::isLocked (ParamId id) const
{
    return (isBetween (id, "output_dry"_id, "output_bypass"_id) && getOutLock())
           || (isBetween (id, "ducker_onoff"_id, "ducker_release"_id) && getDuckLock());
}

bool ZuParamBase::canUndo() const
{
    const std::scoped_lock lock (stateLock);
    return history.canUndo (getParameterValues());
}

bool ZuParamBase::canRedo() const
{
    const std::scoped_lock lock (stateLock);
    return history.canRedo (getParameterValues());
}

void ZuParamBase::undo()
{
    applyAsOneStep ([this] { return history.undo(); });
}

void ZuParamBase::redo()
{
    applyAsOneStep ([this] { return history.redo(); });
}

void ZuParamBase::beginNewTransaction()
{
    const std::scoped_lock lock (stateLock);
    history.closeStep (getParameterValues());
}

void ZuParamBase::closeUndoStepAfterPause()
{
    const auto pauseMs = millisecondsSince (lastChangeMs);
    const bool isOver = pauseMs >= undoPauseMs;

    if (isOver)
        beginNewTransaction();

    // If the last change was 20 ms ago, the next look comes in 30 ms, just when the pause would be
    // over.
    undoTimer.startTimer (isOver ? undoPollMs : static_cast<int> (undoPauseMs - pauseMs));
}

void ZuParamBase::parameterGestureChanged (int, bool isStarting)
{
    // Running automation never pauses, and would join all the user's edits into one step.
    if (isStarting && millisecondsSince (lastGestureMs) >= undoPauseMs)
        beginNewTransaction();

    // Stamped when a gesture ends as well, so the pause counts from the release.
    lastGestureMs = juce::Time::getMillisecondCounter();
}

void ZuParamBase::switchSnapshot (int target)
{
    presetLoading.set (true);

    applyAsOneStep (
        [this, toB = target != 0]
        {
            // Index, snapshots and parameters change under one lock, so a saved state cannot mix
            // them. With target 1, the current values go into A and those of B are applied.
            setSnapshotIndex (toB ? 1 : 0);
            snapshots[toB ? 0 : 1] = getParameterValues();
            return changesTo (snapshots[toB ? 1 : 0]);
        });

    presetLoading.set (false);
}

void ZuParamBase::copySnapshotToOther()
{
    const std::scoped_lock lock (stateLock);
    snapshots.fill (getParameterValues());
}

void ZuParamBase::resetSnapshots()
{
    const std::scoped_lock lock (stateLock);
    snapshots.fill (ParameterValues::defaults());
}

void ZuParamBase::setRandomizerFlag (const juce::String& key, bool isOn)
{
    for (std::size_t index = 0; index < randomizerFlagKeys.size(); ++index)
        if (key == randomizerFlagKeys[index])
            randomizerFlags[index] = isOn;
}

void ZuParamBase::randomizeSections (bool reset)
{
    applyAsOneStep (
        [this, reset]
        {
            random.setSeedRandomly();
            // The roll happens even for a reset, because its result tells which parameters belong
            // to the flagged sections; only the values are then replaced.
            auto changes = rollRandomValues (randomizerFlags, getParameterValues(), random);

            if (reset)
                for (auto& [id, value] : changes)
                    value = normalisedDefault (id);

            return changes;
        });
}
} // namespace marvolen

/*
 * Carries readings in two steps: the publish methods store into atomics during a block, and timers
 * later copy the latest ones into juce values. A reading that is overwritten before its timer
 * fires is not delivered. Meters also need a request in the other direction: a timer sets a flag,
 * and the next block is measured.
 */
#include "engine/LiveValues.h"

namespace marvolen
{
namespace
{
constexpr int meterIntervalMs = 70;
constexpr int lfoIntervalMs = 40;
constexpr int followerIntervalMs = 45;
constexpr int promptIntervalMs = 20;

/** The meter shows the signed maximum, not the magnitude, and falls half the way with each reading. */
void measure (LiveValues::Reading<float>& meter, const float* samples, int numSamples)
{
    const float previous = meter.latest;
    // Needs at least one sample, as the end of an empty range cannot be read.
    const float level = *std::max_element (samples, samples + numSamples);
    // From 0.8, with a level of 0.2, the meter goes to 0.5 and then to 0.35.
    meter.store (previous > level ? (previous + level) * 0.5f : level);
}
} // namespace

LiveValues::LiveValues()
{
    startTimer (requestMeters, meterIntervalMs);
    startTimer (deliverMetersAndSteps, promptIntervalMs);
    startTimer (deliverLfos, lfoIntervalMs);
    startTimer (deliverFollowers, followerIntervalMs);
}

LiveValues::~LiveValues()
{
    // Stopped here because the base class, which owns the timers, outlives the members that the
    // callback uses.
    for (const auto task : { requestMeters, deliverMetersAndSteps, deliverLfos, deliverFollowers })
        stopTimer (task);
}

void LiveValues::publishModulator (int slot, const ModulatorReadout& readout)
{
    auto& modulator = modulators[slot != 0];

    modulator.lfoPhase.store (readout.lfoPhase);
    modulator.lfoOutput.store (readout.lfoOutput);
    modulator.stepSeqStep.store (readout.stepSeqStep);
    modulator.gridSeqStep.store (readout.gridSeqStep);

    if (readout.followerLevel)
    {
        modulator.followerLevel.store (*readout.followerLevel);
        // Set after the level, so that a timer that sees the flag also sees that level or a newer
        // one.
        modulator.followerRan.store (true, std::memory_order_release);
    }
}

void LiveValues::publishMeters (StereoBlock output)
{
    if (! meterRequested)
        return;

    // Cleared before measuring, so a request that comes in meanwhile stands for the next block.
    meterRequested = false;
    measure (meters[0], output.left, output.numSamples);
    measure (meters[1], output.right, output.numSamples);
}

void LiveValues::timerCallback (int task)
{
    if (task == requestMeters)
        meterRequested = true;

    if (task == deliverMetersAndSteps)
        for (auto& meter : meters)
            meter.deliver();

    for (auto& modulator : modulators)
    {
        if (task == deliverMetersAndSteps)
        {
            modulator.stepSeqStep.deliver();
            modulator.gridSeqStep.deliver();
        }
        else if (task == deliverLfos)
        {
            modulator.lfoPhase.deliver();
            modulator.lfoOutput.deliver();
        }
        else if (task == deliverFollowers && modulator.followerRan.exchange (false))
        {
            // The display scrolls by one point for each notification, so a steady level must be announced too.
            modulator.followerLevel.deliver();
            modulator.followerLevel.value.getValueSource().sendChangeMessage (false);
        }
    }
}
} // namespace marvolen

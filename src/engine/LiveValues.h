#pragma once

#include "dsp/Modulation.h"
#include "engine/modulation/ModulatorReadout.h"

#include <juce_data_structures/juce_data_structures.h>

namespace marvolen
{
/** Where meter levels and modulator positions cross from the audio thread to the editor.

    Setting a juce::Value locks and may allocate, so the audio thread only stores into atomics, and timers copy those
    into the values on the message thread.
*/
class LiveValues final : private juce::MultiTimer
{
public:
    template <typename Number>
    struct Reading
    {
        void store (Number number) { latest.store (number, std::memory_order_relaxed); }
        void deliver() { value = latest.load (std::memory_order_relaxed); }

        std::atomic<Number> latest {};
        juce::Value value { juce::var (Number {}) };
    };

    struct Modulator
    {
        Reading<float> lfoPhase, lfoOutput, followerLevel;
        Reading<int> stepSeqStep, gridSeqStep;
        std::atomic<bool> followerRan { false };
    };

    LiveValues();
    ~LiveValues() override;

    /** For the audio thread. */
    void publishModulator (int slot, const ModulatorReadout& readout);

    /** For the audio thread. Measures the block if the meters are due for a reading. */
    void publishMeters (StereoBlock output);

    /** For the message thread. */
    const juce::Value& getMeter (int channel) const { return meters[channel != 0].value; }
    const Modulator& getModulator (int slot) const { return modulators[slot != 0]; }

private:
    enum Task
    {
        requestMeters,
        deliverMetersAndSteps,
        deliverLfos,
        deliverFollowers
    };

    void timerCallback (int task) override;

    std::array<Reading<float>, 2> meters;
    std::atomic<bool> meterRequested { true };
    std::array<Modulator, numModSlots> modulators;
};
} // namespace marvolen

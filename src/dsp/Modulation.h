#pragma once

#include "dsp/Ramp.h"
#include "dsp/StereoBlock.h"

#include <array>

namespace marvolen
{
inline constexpr int numModSlots = 2;

/** What the two modulation slots give for one block. A signal is finite and readable even while its slot is off. */
struct ModulationBlock
{
    std::array<const float*, numModSlots> signal;
    std::array<bool, numModSlots> isOn;

    bool anyOn() const { return isOn[0] || isOn[1]; }
};

/** The two modulation terms of one setting for one block: amount 1 * signal 1 + amount 2 * signal 2. */
class ModulationSum
{
public:
    ModulationSum (const ModulationBlock& modulation, float amount1, float amount2)
        : signal (modulation.signal), amount { modulation.isOn[0] ? amount1 : 0.0f,
                                               modulation.isOn[1] ? amount2 : 0.0f }
    {
    }

    /** A term counts when its slot is on and its amount is not 0. */
    bool isActive() const { return amount[0] != 0.0f || amount[1] != 0.0f; }
    bool bothActive() const { return amount[0] != 0.0f && amount[1] != 0.0f; }

    float operator[] (int index) const { return signal[0][index] * amount[0] + signal[1][index] * amount[1]; }

private:
    std::array<const float*, numModSlots> signal;
    std::array<float, numModSlots> amount;
};

/** How far each slot moves one setting, with a ramp on each of the two amounts. */
class ModulationAmounts
{
public:
    void prepare (double sampleRate, double rampSeconds = amountRampSeconds)
    {
        for (auto& ramp : ramps)
            ramp.prepare (sampleRate, rampSeconds);
    }

    void setTarget (int slot, float amount) { ramps[static_cast<std::size_t> (slot)].setTarget (amount); }

    /** Takes this block's step. */
    ModulationSum next (const ModulationBlock& modulation, float scale = 1.0f)
    {
        return { modulation, ramps[0].next() * scale, ramps[1].next() * scale };
    }

private:
    std::array<Ramp, numModSlots> ramps;
};

/** Multiplies by gain + modulation, limited to minimum..maximum. An unmodulated gain is not limited. */
inline void applyModulatedGain (StereoBlock block, float gain, ModulationSum modulation, float minimum, float maximum)
{
    if (! modulation.isActive())
        return applyGain (block, gain);

    for (int i = 0; i < block.numSamples; ++i)
    {
        const float modulatedGain = clip (gain + modulation[i], minimum, maximum);
        block.left[i] *= modulatedGain;
        block.right[i] *= modulatedGain;
    }
}
} // namespace marvolen

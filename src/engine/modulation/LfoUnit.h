#pragma once

#include "dsp/SmootherPole.h"
#include "engine/modulation/ModGenBase.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace marvolen
{
/** The LFO of a modulation slot: six shapes from 0 to 1, at a free rate or at a note value. */
class ZuLfoUnit final : public Marvolen_ModGenBase
{
public:
    enum class Wave
    {
        hump,
        triangle,
        risingRamp,
        fallingRamp,
        square,
        random
    };

    static constexpr int tableLength = 2048;

    /** Plays a table shape. It is small, so that a loop can run a local copy beside other recursions. */
    struct Oscillator
    {
        float next()
        {
            phase = wrap (phase + increment);

            const float position = readPhase() * tableLength;
            const int index = static_cast<int> (position);
            const float fraction = position - static_cast<float> (index);
            const float level = (1.0f - fraction) * table[index] + fraction * table[index + 1];

            return output = lfoSmootherStep<40> (output, level);
        }

        float readPhase() const { return wrap (phase + phaseOffset); }

        const float* table = nullptr;
        float phase = 0.0f;
        float increment = 0.0f;
        float phaseOffset = 0.0f;
        float output = 0.0f;
    };

    ZuLfoUnit();

    void setWave (Wave newWave);
    void setRate (float knob);
    void setSynced (bool shouldSync);
    void setPhaseOffset (float knob);

    /** Takes the song position, if the song plays. A synced LFO follows it; any other runs on. */
    void startBlock (std::optional<float> ppqPosition);

    /** After startBlock, a block is played by the oscillator, or by processRandom if the shape has no table. */
    bool playsTable() const { return wave != Wave::random; }
    Oscillator& getOscillator() { return oscillator; }
    void processRandom (float* output, int numSamples);

    float getPhase() const { return playsTable() ? oscillator.readPhase() : oscillator.phase; }
    float getOutput() const { return oscillator.output; }

private:
    static float wrap (float phase)
    {
        if (phase >= 1.0f) [[unlikely]]
            return phase - 1.0f;

        return phase;
    }

    float computeIncrement() const override;

    Oscillator oscillator;
    Wave wave = Wave::hump;
    float rate = 0.5f;
    bool synced = false;
    juce::Random random;
    float randomValue = 0.0f;
};
} // namespace marvolen

#pragma once

#include "core/PluginProcessor.h"
#include "support/MessageLoop.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen
{
/** Lets GoogleTest name the parameters that are off their defaults. */
inline void PrintTo (const ParameterValues& values, std::ostream* out)
{
    for (const auto id : allParamIds)
        if (values[id] != normalisedDefault (id))
            *out << ParamTable::getId (id) << '=' << values[id] << ' ';
}
} // namespace marvolen

namespace marvolen::test
{
/** A host's transport that stays where the test puts it: at a tempo, and playing from a position if one is given. */
struct FixedPlayHead final : juce::AudioPlayHead
{
    explicit FixedPlayHead (double bpm, std::optional<double> playingFrom = {})
    {
        position.setBpm (bpm);

        if (playingFrom)
        {
            position.setPpqPosition (*playingFrom);
            position.setIsPlaying (true);
        }
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};

/** Sets a parameter as a host does: by its index, and without a gesture. */
inline void automate (juce::AudioProcessor& processor, ParamId id, float normalisedValue)
{
    processor.getParameters()[indexOf (id)]->setValueNotifyingHost (normalisedValue);
}

inline void automateEverything (juce::AudioProcessor& processor, int seed)
{
    juce::Random random (seed);

    for (const auto id : allParamIds)
        automate (processor, id, random.nextFloat());
}

inline juce::MemoryBlock save (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

inline void load (juce::AudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}

inline void processInPlace (juce::AudioProcessor& processor, StereoBlock block)
{
    std::array channels { block.left, block.right };
    juce::AudioBuffer<float> buffer (channels.data(), 2, block.numSamples);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

inline Audio play (juce::AudioProcessor& processor, Audio audio, int blockSize = 64)
{
    return render (std::move (audio), blockSize, [&] (StereoBlock block) { processInPlace (processor, block); });
}

class ProcessorFixture : public testing::Test
{
protected:
    float valueOf (ParamId id) const { return processor.getParameterValue (id); }
    ParameterValues values() const { return processor.getParameterValues(); }

    MessageLoop loop;
    MarvolenAudioProcessor processor;
};
} // namespace marvolen::test

#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace marvolen::host
{
/** Two channels of audio. */
struct Recording
{
    juce::AudioBuffer<float> samples;
    double sampleRate;
};

/** Reads a mono or stereo WAV file, or fails. */
Recording readWav (const juce::File& file);

juce::MemoryBlock encodeWav (const Recording& recording);
Recording resample (Recording recording, double sampleRate);

/** A few plucked notes with room for echoes between them. */
Recording makeDemoSignal (double sampleRate);
} // namespace marvolen::host

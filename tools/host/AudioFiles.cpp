#include "AudioFiles.h"

#include "Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace marvolen::host
{
Recording readWav (const juce::File& file)
{
    constexpr juce::int64 longestInput = 1 << 27;
    const auto name = file.getFullPathName();
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        fail ("cannot open " + name);

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->numChannels > 2 || reader->sampleRate < 8000.0 || reader->sampleRate > 384000.0)
        fail (name + " is not a mono or stereo WAV file of 8 to 384 kHz");

    const auto length = reader->lengthInSamples;

    if (length < 1 || length > longestInput)
        fail (name + " is empty or too long");

    // JUCE would make up the missing part as silence.
    if (length * reader->numChannels * reader->bitsPerSample / 8 > file.getSize())
        fail (name + " is cut short");

    Recording recording { { 2, static_cast<int> (length) }, reader->sampleRate };

    if (! reader->read (&recording.samples, 0, static_cast<int> (length), 0, true, true))
        fail ("cannot read " + name);

    return recording;
}

juce::MemoryBlock encodeWav (const Recording& recording)
{
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        std::make_unique<juce::MemoryOutputStream> (bytes, false).release(), recording.sampleRate, 2, 32, {}, 0));

    if (! writer->writeFromAudioSampleBuffer (recording.samples, 0, recording.samples.getNumSamples()))
        fail ("the result does not fit in memory");

    writer.reset();
    return bytes;
}

Recording resample (Recording recording, double sampleRate)
{
    if (sampleRate == recording.sampleRate)
        return recording;

    const double ratio = recording.sampleRate / sampleRate;
    const double length = std::ceil (recording.samples.getNumSamples() / ratio);

    if (length > 1 << 28)
        fail ("the input is too long for this sample rate");

    Recording result { { 2, static_cast<int> (length) }, sampleRate };
    juce::MemoryAudioSource source (recording.samples, false);
    juce::ResamplingAudioSource resampler (&source, false, 2);
    resampler.setResamplingRatio (ratio);
    resampler.prepareToPlay (result.samples.getNumSamples(), sampleRate);
    resampler.getNextAudioBlock (juce::AudioSourceChannelInfo (result.samples));
    return result;
}

Recording makeDemoSignal (double sampleRate)
{
    constexpr double notesHz[] = { 220.0, 329.63, 261.63, 440.0 };
    const int noteLength = static_cast<int> (0.75 * sampleRate);

    // A delay's time glides up from 0 when the plug-in starts, so the notes wait for a moment.
    Recording demo { { 2, 5 * noteLength }, sampleRate };
    demo.samples.clear();

    for (int position = noteLength; const double hz : notesHz)
    {
        for (int i = 0; i < noteLength; ++i, ++position)
        {
            const double seconds = i / sampleRate;
            const double phase = juce::MathConstants<double>::twoPi * hz * seconds;
            const double brightness = 2.0 * std::exp (-30.0 * seconds);
            const double sample = 0.5 * std::exp (-16.0 * seconds) * std::sin (phase + brightness * std::sin (phase));

            for (const int channel : { 0, 1 })
                demo.samples.setSample (channel, position, static_cast<float> (sample));
        }
    }

    return demo;
}
} // namespace marvolen::host

/*
 * Reads, writes, resamples and synthesises the host's stereo recordings. readWav parses the format
 * chunk itself before JUCE's reader sees the file, so that it can turn away what JUCE would
 * misread and tell the user what the file holds. Errors go to fail, and the code after each such
 * call relies on it not returning.
 */
#include "AudioFiles.h"

#include "Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

namespace marvolen::host
{
namespace
{
/** What a WAV file's format chunk says of its samples. */
struct WavFormat
{
    int tag = 0; // 1 for integers and 3 for floats, also where an extensible chunk names them
    int channels = 0;
    int bits = 0;
    double sampleRate = 0.0;
};

// Gives the four letters as the integer that readInt makes of them, so that names compare in one
// step.
int chunkName (const char* name)
{
    return static_cast<int> (juce::ByteOrder::littleEndianInt (name));
}

/** The format chunk, or nothing where the file is not a WAV file. */
std::optional<WavFormat> readWavFormat (juce::InputStream& stream)
{
    constexpr int extensible = 0xfffe;
    const int riff = stream.readInt();
    stream.readInt();

    if ((riff != chunkName ("RIFF") && riff != chunkName ("RF64")) || stream.readInt() != chunkName ("WAVE"))
        return {};

    while (! stream.isExhausted())
    {
        const int name = stream.readInt();
        const auto size = static_cast<juce::uint32> (stream.readInt());
        // Chunks are padded to an even length that size leaves out: 5 bytes of data move the
        // position on by 6. It has to be worked out here, while the stream stands at the start of
        // the data.
        const juce::int64 next = stream.getPosition() + size + (size & 1);

        if (name == chunkName ("fmt ") && size >= 16)
        {
            WavFormat format;
            format.tag = static_cast<juce::uint16> (stream.readShort());
            format.channels = static_cast<juce::uint16> (stream.readShort());
            format.sampleRate = static_cast<juce::uint32> (stream.readInt());
            // Skips the byte rate and the block alignment, 4 + 2 bytes.
            stream.skipNextBytes (6);
            format.bits = static_cast<juce::uint16> (stream.readShort());

            // The sub-format's first two bytes are the tag it stands for.
            if (format.tag == extensible && size >= 40)
            {
                // Skips the extension's size, the valid bits and the channel mask, 2 + 2 + 4
                // bytes.
                stream.skipNextBytes (8);
                format.tag = static_cast<juce::uint16> (stream.readShort());
            }

            return format;
        }

        if (! stream.setPosition (next))
            return {};
    }

    return {};
}

/** What JUCE's reader turns into the right values: it misreads other sizes, and 16-bit floats as integers. */
bool isReadable (const WavFormat& format)
{
    const bool integers =
        format.tag == 1 && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floats = format.tag == 3 && format.bits == 32;
    return (integers || floats) && (format.channels == 1 || format.channels == 2) && format.sampleRate >= 8000.0
           && format.sampleRate <= 384000.0;
}

juce::String describe (const WavFormat& format)
{
    const juce::String bits (format.bits);
    const auto samples = format.tag == 1   ? bits + "-bit integers"
                         : format.tag == 3 ? bits + "-bit floats"
                                           : bits + "-bit samples of format " + juce::String (format.tag);
    return samples + " in " + juce::String (format.channels) + (format.channels == 1 ? " channel" : " channels")
           + " at " + juce::String (format.sampleRate / 1000.0) + " kHz";
}
} // namespace

Recording readWav (const juce::File& file)
{
    // About 134 million samples, or 46 minutes at 48 kHz. The limit also lets the length fit an
    // int below.
    constexpr juce::int64 longestInput = 1 << 27;
    const auto name = file.getFullPathName();
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        fail ("cannot open " + name);

    const auto format = readWavFormat (*stream);

    // JUCE's reader parses the file from its beginning, so the stream has to be rewound first.
    if (! format || ! stream->setPosition (0))
        fail (name + " is not a WAV file");

    // release passes the stream to JUCE, and true has it deleted if no reader can be made. For an
    // unreadable format the stream stays with its unique_ptr.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        isReadable (*format) ? juce::WavAudioFormat().createReaderFor (stream.release(), true) : nullptr);

    if (reader == nullptr)
        fail (
            name + " holds " + describe (*format)
            + "; the host reads 8-, 16-, 24- or 32-bit integers or 32-bit floats, in 1 or 2 channels at 8 to 384 kHz");

    const auto length = reader->lengthInSamples;

    if (length < 1 || length > longestInput)
        fail (name + " is empty or too long");

    // JUCE would make up the missing part as silence.
    if (length * reader->numChannels * reader->bitsPerSample / 8 > file.getSize())
        fail (name + " is cut short");

    Recording recording { { 2, static_cast<int> (length) }, reader->sampleRate };

    // The two flags ask for both channels; a mono file is copied into each.
    if (! reader->read (&recording.samples, 0, static_cast<int> (length), 0, true, true))
        fail ("cannot read " + name);

    return recording;
}

juce::MemoryBlock encodeWav (const Recording& recording)
{
    juce::MemoryBlock bytes;
    // The writer takes over the released stream. At 32 bits JUCE writes floats, so samples beyond
    // 1.0 are not clipped.
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        std::make_unique<juce::MemoryOutputStream> (bytes, false).release(), recording.sampleRate, 2, 32, {}, 0));

    if (! writer->writeFromAudioSampleBuffer (recording.samples, 0, recording.samples.getNumSamples()))
        fail ("the result does not fit in memory");

    // Destroying the writer completes the header and closes the stream, so bytes is whole only
    // after this.
    writer.reset();
    return bytes;
}

Recording resample (Recording recording, double sampleRate)
{
    if (sampleRate == recording.sampleRate)
        return recording;

    const double ratio = recording.sampleRate / sampleRate;
    // Rounded up, so that the end is kept: 1000 samples from 44.1 to 48 kHz become 1088.4, hence
    // 1089.
    const double length = std::ceil (recording.samples.getNumSamples() / ratio);

    // Tested while still a double, before the conversion to int could overflow.
    if (length > 1 << 28)
        fail ("the input is too long for this sample rate");

    Recording result { { 2, static_cast<int> (length) }, sampleRate };
    // Neither source copies or owns what it reads, so recording has to outlive both.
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
    // At 48 kHz a note has 36000 samples and the demo 180000: one silent stretch, then four notes.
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
            // The modulation depth fades faster than the volume, so a note starts bright and nears
            // a plain sine: after 0.1 s the depth has fallen from 2 to 0.1.
            const double brightness = 2.0 * std::exp (-30.0 * seconds);
            const double sample = 0.5 * std::exp (-16.0 * seconds) * std::sin (phase + brightness * std::sin (phase));

            for (const int channel : { 0, 1 })
                demo.samples.setSample (channel, position, static_cast<float> (sample));
        }
    }

    return demo;
}
} // namespace marvolen::host

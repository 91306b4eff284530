// Buffers, sizes and pointers: outputs that overlap or are missing, inputs missing, null where the interface wants
// somewhere to write, and block sizes that no host should announce.

#include "Deadline.h"
#include "Failure.h"
#include "Instance.h"
#include "Memory.h"
#include "Scenario.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace marvolen::rawhost
{
namespace
{
/** Blocks of 8192 after announcing 512: one instance writes both channels into one buffer, which keeps the right
    one; the other has no right output, and is told the longer block size while resumed. */
void sharedOutputs (const std::string& plugin, const std::string& input, const std::string& output)
{
    constexpr int longBlock = 8192;
    const Library library (plugin);
    const auto source = readWav (input);
    Audio result { std::vector<float> (source.size()), std::vector<float> (source.size()) };

    for (const bool shared : { true, false })
    {
        Instance instance (library);
        instance.resume (usualRate, announcedBlock);

        if (! shared)
            instance.dispatch (opcode::setBlockSize, 0, longBlock);

        auto audio = source;
        auto& kept = shared ? result.right : result.left;

        for (std::size_t at = 0; at < audio.size(); at += longBlock)
        {
            float* outputs[] = { kept.data() + at, shared ? kept.data() + at : nullptr };
            instance.process (audio, at, blockAt (at, audio.size(), longBlock), outputs);
        }
    }

    writeWav (output, result, usualRate);
}

/** Renders the input into outputs that are the other channel's inputs: first both crossed, then the left output into
    the right input and the right one apart. Writes the two renders one after the other. */
void aliasedOutputs (const std::string& plugin, const std::string& input, const std::string& output)
{
    const Library library (plugin);
    const auto source = readWav (input);
    Audio renders;

    for (const bool crossed : { true, false })
    {
        Instance instance (library);
        instance.resume (usualRate, announcedBlock);
        auto audio = source;
        auto apart = source;

        for (std::size_t at = 0; at < audio.size(); at += announcedBlock)
        {
            float* outputs[] = { audio.right.data() + at, crossed ? audio.left.data() + at : apart.right.data() + at };
            instance.process (audio, at, blockAt (at, audio.size(), announcedBlock), outputs);
        }

        renders.append ({ audio.right, crossed ? audio.left : apart.right });
    }

    writeWav (output, renders, usualRate);
}

/** Renders the input three times with inputs missing: no list at all, then no right input, then no left one. Writes
    the three renders one after the other. */
void nullInputs (const std::string& plugin, const std::string& input, const std::string& output)
{
    const Library library (plugin);
    auto source = readWav (input);
    Audio renders;

    enum class Missing
    {
        list,
        right,
        left
    };

    for (const auto missing : { Missing::list, Missing::right, Missing::left })
    {
        Instance instance (library);
        instance.resume (usualRate, announcedBlock);
        Audio rendered { std::vector<float> (source.size()), std::vector<float> (source.size()) };

        for (std::size_t at = 0; at < source.size(); at += announcedBlock)
        {
            float* inputs[] = { missing == Missing::left ? nullptr : source.left.data() + at,
                                missing == Missing::right ? nullptr : source.right.data() + at };
            float* outputs[] = { rendered.left.data() + at, rendered.right.data() + at };
            instance.processChannels (missing == Missing::list ? nullptr : inputs, outputs,
                                      blockAt (at, source.size(), announcedBlock));
        }

        renders.append (rendered);
    }

    writeWav (output, renders, usualRate);
}

/** A question whose answer the plug-in writes through a pointer, asked with null there. */
struct NullQuestion
{
    const char* name;
    std::int32_t code;
    bool inputArrangement; // in the value, where effSetSpeakerArrangement takes it
};

constexpr NullQuestion nullQuestions[] = {
    { "editor-bounds", opcode::editorBounds, false },
    { "editor-open", opcode::editorOpen, false },
    { "chunk", opcode::getChunk, false },
    { "input-properties", opcode::getInputProperties, false },
    { "output-properties", opcode::getOutputProperties, false },
    { "speakers-without-output", opcode::setSpeakerArrangement, true },
    { "speakers-without-input", opcode::setSpeakerArrangement, false },
    { "can-do", opcode::canDo, false },
};

/** Asks the named questions in turn, with null where the answer or the question should be, and says what each
    answered. effSetSpeakerArrangement is asked once with a stereo input and no output, once the other way round. */
void nullPointers (const std::string& plugin, const std::string& firstQuestion,
                   const std::vector<std::string>& laterQuestions)
{
    const Library library (plugin);
    Instance instance (library);
    SpeakerArrangement stereo { stereoArrangement, 2 };
    std::vector<std::string> questions { firstQuestion };
    questions.insert (questions.end(), laterQuestions.begin(), laterQuestions.end());

    for (const auto& asked : questions)
    {
        const auto* question = std::find_if (std::begin (nullQuestions), std::end (nullQuestions),
                                             [&] (const auto& known) { return asked == known.name; });

        if (question == std::end (nullQuestions))
            fail ("no question " + asked);

        const bool withOutput = question->code == opcode::setSpeakerArrangement && ! question->inputArrangement;
        const auto answer = instance.dispatch (
            question->code, 0, question->inputArrangement ? reinterpret_cast<std::intptr_t> (&stereo) : 0,
            withOutput ? &stereo : nullptr);
        std::cout << question->name << ": " << answer << std::endl;
    }
}

/** Announces the given block size and resumes, then processes ordinary blocks of noise and two longer than hosts
    mostly use, into separate outputs and into one. Says the peak of the memory that it held. The plug-in is called
    from where no exception may leave, as from a host written in C: one that escapes ends the process. */
void announcedBlockSize (const std::string& plugin, int announced)
{
    constexpr int longBlock = 20000;
    const MemoryCap cap (std::size_t { 1 } << 30);
    const Library library (plugin);
    Instance instance (library);
    Audio audio { std::vector<float> (longBlock), std::vector<float> (longBlock) };
    std::uint32_t seed = 1;

    [&]() noexcept
    {
        instance.resume (usualRate, announced);

        for (int block = 0; block < 8; ++block)
        {
            fillWithNoise (audio, seed);
            instance.process (audio, 0, announcedBlock);
        }

        instance.process (audio, 0, longBlock);
        float* oneBuffer[] = { audio.left.data(), audio.left.data() };
        instance.process (audio, 0, longBlock, oneBuffer);
        instance.suspend();
    }();

    std::cout << "samples not finite: " << countNotFinite (audio) << "\npeak: " << (resident().peak >> 20) << " MiB"
              << std::endl;
}

/** Announces 512 and resumes, plays ordinary blocks of noise, then one block of the given length, and says how much
    higher that took the peak of the memory that the process held. Fails when that is more than the margin given: the
    plug-in's memory follows the block size, and a block far longer than any that it prepares for should cost it no
    more than the longest that it does. The host's own buffer is held from the start, so that it is not counted. */
void longBlock (const std::string& plugin, int blockLength, int marginMiB)
{
    const Deadline deadline (30);
    const MemoryCap cap (std::size_t { 1 } << 30);
    const Library library (plugin);
    Instance instance (library);
    const auto length = static_cast<std::size_t> (blockLength);
    Audio audio { std::vector<float> (length), std::vector<float> (length) };
    std::uint32_t seed = 1;
    fillWithNoise (audio, seed);

    instance.resume (usualRate, announcedBlock);
    for (int block = 0; block < 8; ++block)
        instance.process (audio, static_cast<std::size_t> (block * announcedBlock), announcedBlock);

    const auto ordinary = resident().peak >> 20;
    instance.process (audio, 0, blockLength);
    const auto peak = resident().peak >> 20;
    instance.suspend();

    std::cout << "samples not finite: " << countNotFinite (audio) << "\npeak: " << peak << " MiB, " << peak - ordinary
              << " more than after blocks of " << announcedBlock << std::endl;

    if (peak - ordinary > static_cast<std::size_t> (marginMiB))
        fail ("a block of " + std::to_string (blockLength) + " samples took " + std::to_string (peak - ordinary)
              + " MiB more, beyond the margin of " + std::to_string (marginMiB));
}

constexpr Scenario table[] = {
    scenario<sharedOutputs> ("shared-outputs", "PLUGIN IN.wav OUT.wav"),
    scenario<aliasedOutputs> ("aliased-outputs", "PLUGIN IN.wav OUT.wav"),
    scenario<nullInputs> ("null-inputs", "PLUGIN IN.wav OUT.wav"),
    scenario<nullPointers> ("null-pointers", "PLUGIN QUESTION [QUESTION...]"),
    scenario<announcedBlockSize> ("announced-block-size", "PLUGIN BLOCK-SIZE"),
    scenario<longBlock> ("long-block", "PLUGIN BLOCK-LENGTH MARGIN-MiB"),
};
} // namespace

const std::span<const Scenario> buffersSizesAndPointers { table };
} // namespace marvolen::rawhost

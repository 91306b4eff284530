/*
 * Turns the command line into an Options value or ends in fail(). parse() takes the first argument
 * as the command, sorts the others into file operands and options with a value, and checks the
 * operand count at the end. parseOption() stores a value through helpers that check numbers
 * against a range and resolve paths and parameter names. Operands and options may come in any
 * order after the command.
 */
#include "Options.h"

#include "Failure.h"

#include <charconv>
#include <map>

namespace marvolen::host
{
const char* const Options::helpText = R"(Loads a Marvolen binary as a VST 2.4 host does.

Usage:
  marvolen-host info   PLUGIN [options]                 print its identity and parameters
  marvolen-host render PLUGIN IN.wav OUT.wav [options]  play a file through it into a 32-bit float stereo file
  marvolen-host editor PLUGIN [options]                 open its editor; the demo signal plays through it, unheard;
                                                        a line on the standard input closes it
  marvolen-host demo   OUT.wav                          write the demo signal

Options:
  --preset FILE      load a .zupreset file
  --chunk FILE       load a state chunk
  --set ID=VALUE     then set a parameter, as "info" names it, to 0..1; may be repeated
  --save-chunk FILE  write the state chunk at the end
  --rate HZ          sample rate, 8000..384000; the input is resampled to it (default: the input's, or 48000)
  --block SAMPLES    block size, 1..65536 (default: 512)
  --tempo BPM        tempo of the running transport, 1..1000 (default: 120)
  --tail SECONDS     silence to add to the input, for the echoes, 0..600 (default: 3)
  --seconds SECONDS  close the editor after this long (default: when its window is closed)
  --run-on SECONDS   after closing the editor, destroy its window and go on handling messages for this long, as a
                     host that stays open does, 0..600 (default: 0)
  --entry NAME       the function to enter the binary through (default: VSTPluginMain)
  --help             print this
)";

namespace
{
// Accepts the text only as a whole: "512x" stops at the x and fails, and so does a leading space
// or plus sign. The bounds choose the type, so --rate with its integer bounds refuses 44100.5,
// while --tempo takes 120.5. The range test is written as a negation so that "nan", which
// from_chars can read, fails too.
template <typename Number>
Number parseNumber (const juce::String& option, const juce::String& text, Number low, Number high)
{
    const std::string_view digits = text.toRawUTF8();
    Number value {};
    const auto [end, error] = std::from_chars (digits.begin(), digits.end(), value);

    if (error != std::errc() || end != digits.end() || ! (value >= low && value <= high))
        fail (option + " takes a number from " + juce::String (low) + " to " + juce::String (high) + ", not "
              + text.quoted());

    return value;
}

// Splits at the first equals sign: "x=0.5" looks up x and parses 0.5. Without one, the whole text
// is the name and the number is missing, so that it fails either way.
std::pair<ParamId, float> parseSetting (const juce::String& text)
{
    const auto name = text.upToFirstOccurrenceOf ("=", false, false);
    const auto* id = std::ranges::find (allParamIds, name.toStdString(), ParamTable::getId);

    if (id == allParamIds.end())
        fail ("there is no parameter " + name.quoted());

    return { *id, parseNumber (name, text.fromFirstOccurrenceOf ("=", false, false), 0.0f, 1.0f) };
}

// A juce::File needs an absolute path; a relative one is taken from the working directory, and an
// absolute one stays as it is.
juce::File parseFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

// Repeating an option replaces its earlier value, except for --set, which adds to a list.
void parseOption (Options& options, const juce::String& name, const juce::String& value)
{
    if (name == "--preset")
        options.preset = parseFile (value);
    else if (name == "--chunk")
        options.chunk = parseFile (value);
    else if (name == "--set")
        options.parameters.push_back (parseSetting (value));
    else if (name == "--save-chunk")
        options.saveChunk = parseFile (value);
    else if (name == "--rate")
        options.sampleRate = parseNumber (name, value, 8000, 384000);
    else if (name == "--block")
        options.blockSize = parseNumber (name, value, 1, 65536);
    else if (name == "--tempo")
        options.tempo = parseNumber (name, value, 1.0, 1000.0);
    else if (name == "--tail")
        options.tailSeconds = parseNumber (name, value, 0.0, 600.0);
    else if (name == "--seconds")
        options.editorSeconds = parseNumber (name, value, 0.0, 86400.0);
    else if (name == "--run-on")
        options.runOnSeconds = parseNumber (name, value, 0.0, 600.0);
    else if (name == "--entry")
        options.entryPoint = value;
    else
        fail ("there is no option " + name + "; see --help");
}
} // namespace

Options Options::parse (const juce::StringArray& arguments)
{
    // Serves both the count and the message: render with two files fails with "render takes PLUGIN
    // IN.wav OUT.wav".
    const std::map<juce::String, juce::StringArray> operands = { { "info", { "PLUGIN" } },
                                                                 { "render", { "PLUGIN", "IN.wav", "OUT.wav" } },
                                                                 { "editor", { "PLUGIN" } },
                                                                 { "demo", { "OUT.wav" } } };
    Options options;
    // With no arguments, StringArray gives an empty string here, which the next check refuses.
    options.command = arguments[0];

    if (! operands.contains (options.command))
        fail ("the command must be info, render, editor or demo; see --help");

    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // The argument after an option is its value whatever it looks like: "--chunk --set" names
        // a file called --set.
        if (! argument.startsWith ("--"))
            options.files.push_back (parseFile (argument));
        else if (++i < arguments.size())
            parseOption (options, argument, arguments[i]);
        else
            fail (argument + " is not an option with a value; see --help");
    }

    if (const auto& wanted = operands.at (options.command); std::ssize (options.files) != wanted.size())
        fail (options.command + " takes " + wanted.joinIntoString (" "));

    return options;
}
} // namespace marvolen::host

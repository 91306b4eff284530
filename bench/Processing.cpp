/*
 * Checks, for each delay mode and each effect, that a processor costs no more on decayed silence
 * than on sound. Decaying feedback can reach denormal numbers, which many CPUs handle slowly, so
 * silence may cost more than signal. cases() pairs a name with a function that sets the
 * parameters, prepared() builds an instance from it, and benchProcessing times two such instances
 * through their Players and reports the ratio of their costs.
 */
#include "Bench.h"

#include "params/FxType.h"

#include <array>

namespace marvolen::bench
{
namespace
{
constexpr int blockSize = 512;
constexpr int secondFrames = static_cast<int> (sampleRate);
constexpr int rounds = 21;
constexpr int roundFrames = secondFrames / 4;
constexpr int tailSeconds = 60;
// Silence may cost up to a tenth more than signal before the limit is missed.
constexpr double silenceLimit = 1.1;

// The index is the plain value sent to the mode parameter, so the order must match that
// parameter's.
constexpr std::array modeNames { "simple", "dual", "multi-tap", "lo-fi", "formant", "pitch-modulated" };

/** In the order of the slot's type parameter. The first, none, is not measured. */
constexpr std::array<const char*, numFxTypes> effectNames { "none",           "delay",
                                                            "envelope delay", "ping-pong",
                                                            "reverse delay",  "reverb",
                                                            "chorus",         "flanger",
                                                            "phaser",         "comb",
                                                            "tremolo pan",    "random pan",
                                                            "ring modulator", "formant",
                                                            "high/low pass",  "frequency shifter",
                                                            "pitch shifter",  "clipper",
                                                            "lo-fi",          "overdrive",
                                                            "compressor",     "envelope shaper",
                                                            "gate",           "multi-tap" };

// The set-up is a function rather than a list of values, so that a case can set one parameter or
// several.
struct Case
{
    std::string name;
    std::function<void (juce::AudioProcessor&)> setUp;
};

std::vector<Case> cases()
{
    std::vector<Case> all;

    for (int mode = 0; mode < static_cast<int> (modeNames.size()); ++mode)
        all.push_back ({ std::string ("mode ") + modeNames[mode],
                         [mode] (auto& processor) { setPlain (processor, "delay_enginetype"_id, mode); } });

    // Each effect in the first slot, after the simple delay, with its first four knobs half way.
    for (int type = 1; type < numFxTypes; ++type)
        all.push_back ({ std::string ("effect ") + effectNames[type], [type] (auto& processor)
                         {
                             // The loop below adds the knob's number to the first knob's id, so
                             // the four ids must follow one another.
                             setPlain (processor, "fxslot1_fxtype"_id, type);
                             for (int knob = 0; knob < 4; ++knob)
                                 setPlain (processor, "fxslot1_knob1"_id + knob, 0.5f);
                         } });

    return all;
}

std::unique_ptr<MarvolenAudioProcessor> prepared (const Case& which)
{
    auto processor = std::make_unique<MarvolenAudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);
    // Set after prepareToPlay, so the change reaches a processor that is ready to play, as it
    // would from a host.
    which.setUp (*processor);
    return processor;
}
} // namespace

/** Each case runs in two instances: one plays noise throughout, the other plays silence after a minute of decay.
    The two take turns, a quarter second each, so that a busy machine weighs on both alike. */
void benchProcessing (Report& report)
{
    report.heading ("Processing: CPU ns a stereo frame at 48 kHz, blocks of 512; silence after a "
                        + std::to_string (tailSeconds) + " s tail",
                    "the host leaves denormals unflushed; min of " + std::to_string (rounds)
                        + " runs of a quarter second; the limit is on silence / signal");

    for (const auto& which : cases())
    {
        // New instances for each case, so no echo or setting carries over. They are declared
        // before the Players, which hold references to them.
        auto playing = prepared (which);
        auto decaying = prepared (which);
        Player signal (*playing, blockSize), tail (*decaying, blockSize);

        signal.play (secondFrames);
        tail.play (2 * secondFrames);
        // Runs as fast as it can, not in real time: 60 s are 2880000 frames, or 5625 blocks. This
        // is not timed; it only lets the echoes die away.
        tail.play (tailSeconds * secondFrames, true);

        std::vector<double> signalCosts, silenceCosts;

        for (int round = 0; round < rounds; ++round)
        {
            signalCosts.push_back (signal.timeFrames (roundFrames));
            silenceCosts.push_back (tail.timeFrames (roundFrames, true));
        }

        // Other work on the machine can add to a run but hardly shorten it, so the least run is
        // nearest to the true cost.
        const double signalNs = minimum (signalCosts), silenceNs = minimum (silenceCosts);
        char details[64];
        std::snprintf (details, sizeof details, "signal %6.1f ns  silence %6.1f ns  ratio", signalNs, silenceNs);
        // The value is the ratio, hence no unit: 200 ns for signal and 210 ns for silence give
        // 1.05, within the limit, while 230 ns give 1.15, a miss.
        report.add ({ which.name, details, silenceNs / signalNs, "", silenceLimit });
    }
}
} // namespace marvolen::bench

#include "Bench.h"

#include "common/MessageQueue.h"

#include "params/FxType.h"

#include <juce_events/juce_events.h>

#include <map>

namespace marvolen::bench
{
namespace
{
constexpr int blockSize = 64;
constexpr double highSampleRate = 192000.0;
constexpr int blocksBetweenEvents = 150; // 0.2 s at 48 kHz
constexpr int blocksTimedAfterEvent = 8;
constexpr int numPresets = 12;
constexpr int runs = 3;

/** Presets as the randomizer of a user might leave them: every parameter anywhere, but playing. */
std::vector<std::unique_ptr<juce::XmlElement>> makePresets()
{
    MarvolenAudioProcessor source;
    std::vector<std::unique_ptr<juce::XmlElement>> presets;

    for (int seed = 1; seed <= numPresets; ++seed)
    {
        juce::Random random (seed);

        for (const auto id : allParamIds)
            source.setParameterValue (id, random.nextFloat());

        source.setParameterValue ("output_bypass"_id, 0.0f);
        presets.push_back (std::make_unique<juce::XmlElement> (source.getStateXml()));
    }

    return presets;
}

struct Event
{
    std::string kind;
    std::function<void (MarvolenAudioProcessor&)> apply;
};

/** Each effect in turn, and its slot switched off, which empties the effect, and on again. */
void addEffectSwitches (std::vector<Event>& events)
{
    const auto setter = [] (ParamId id, float value)
    { return [id, value] (MarvolenAudioProcessor& processor) { setPlain (processor, id, value); }; };

    for (int type = 1; type < numFxTypes; ++type)
    {
        events.push_back ({ "an effect switch", setter ("fxslot1_fxtype"_id, static_cast<float> (type)) });
        events.push_back ({ "a slot switched off", setter ("fxslot1_onoff"_id, 0.0f) });
        events.push_back ({ "a slot switched on", setter ("fxslot1_onoff"_id, 1.0f) });
    }
}

std::vector<Event> makeEvents (const std::vector<std::unique_ptr<juce::XmlElement>>& presets)
{
    std::vector<Event> events;
    const auto switchMode = [] (int mode)
    { return [mode] (MarvolenAudioProcessor& processor) { setPlain (processor, "delay_enginetype"_id, mode); }; };
    const auto clear = [] (MarvolenAudioProcessor& processor) { processor.getMainEngine().clearDelayAndFxState(); };

    for (int mode : { 1, 2, 3, 4, 5, 0, 5, 3, 1, 4, 2, 0 })
    {
        events.push_back ({ "a mode switch", switchMode (mode) });
        events.push_back ({ "a clear", clear });
    }

    addEffectSwitches (events);

    // As the editor loads a preset: it clears the echoes first.
    for (const auto& preset : presets)
        events.push_back ({ "a preset load", [&preset] (MarvolenAudioProcessor& processor)
                            {
                                processor.getMainEngine().clearDelayAndFxState();
                                processor.readStateFromXml (preset.get());
                            } });

    return events;
}

/** The CPU seconds of every block in one run: after each event a few blocks, then the blocks that lead to the next. */
std::vector<double> timeRun (const std::vector<Event>& events, double rate)
{
    MarvolenAudioProcessor processor;
    processor.prepareToPlay (rate, blockSize);
    Player player (processor, blockSize);
    player.play (static_cast<int> (rate));

    std::vector<double> costs;

    for (const auto& event : events)
    {
        tools::deliverPendingMessages();
        event.apply (processor);

        for (int block = 0; block < blocksTimedAfterEvent + blocksBetweenEvents; ++block)
            costs.push_back (player.timeOneBlock());
    }

    return costs;
}
/** Each run repeats the same events; a block's cost is its least over the runs, which leaves out what the machine
    did besides. */
void reportSlowestBlocks (Report& report, const std::vector<Event>& events, double rate)
{
    const double blockLimitSeconds = 0.5 * blockSize / rate;
    std::vector<double> least;

    for (int run = 0; run < runs; ++run)
    {
        const auto costs = timeRun (events, rate);
        least.resize (costs.size(), 1.0e9);

        for (std::size_t block = 0; block < costs.size(); ++block)
            least[block] = std::min (least[block], costs[block]);
    }

    const std::size_t blocksPerEvent = blocksTimedAfterEvent + blocksBetweenEvents;
    std::map<std::string, double> slowestAfter;
    double slowestSteady = 0.0;

    for (std::size_t block = 0; block < least.size(); ++block)
    {
        const auto sinceEvent = block % blocksPerEvent;
        auto& slowest =
            sinceEvent < blocksTimedAfterEvent ? slowestAfter[events[block / blocksPerEvent].kind] : slowestSteady;
        slowest = std::max (slowest, least[block]);
    }

    for (const auto& [kind, seconds] : slowestAfter)
        report.add ({ "after " + kind, "", seconds * 1.0e6, "us", blockLimitSeconds * 1.0e6 });

    report.add ({ "steady playing", "", slowestSteady * 1.0e6, "us", blockLimitSeconds * 1.0e6 });
}
} // namespace

void benchSlowestBlock (Report& report)
{
    const std::string method = "CPU time of each block, least of " + std::to_string (runs)
                               + " identical runs; the limit is half the block's "
                                 "playing time";
    report.heading ("Slowest block of 64 samples at 48 kHz, through mode switches, clears, effect and slot switches "
                    "and preset loads",
                    method);

    const auto presets = makePresets();
    reportSlowestBlocks (report, makeEvents (presets), sampleRate);

    // The longest lines, which a switched-off slot empties.
    report.heading ("Slowest block of 64 samples at 192 kHz, through effect and slot switches", method);
    std::vector<Event> switches;
    addEffectSwitches (switches);
    reportSlowestBlocks (report, switches, highSampleRate);
}
} // namespace marvolen::bench

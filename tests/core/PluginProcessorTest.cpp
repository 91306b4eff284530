/*
 * Checks the processor as a host sees it: its parameter list, text and value conversion, bus
 * layouts, bypass, tempo, saved state and memory use during playback. Most of the audio tests
 * compare two runs on the same input, often on separate processors, rather than stored results.
 * They rely on noise giving the same samples for the same length each time.
 */
#include "core/ProcessorFixture.h"
#include "support/Allocations.h"

namespace marvolen::test
{
namespace
{
using Processor = ProcessorFixture;

TEST_F (Processor, ShowsTheHostItsParametersInOrder)
{
    struct Row
    {
        int index;
        const char *id, *name;
        float defaultValue;
        const char* text;
    };

    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), 269);

    // The index is part of what is checked, as the hosts' automation goes by it. The default of
    // the second row is the plain value 7 in a range that ends at 19, so the host sees 7/19 but
    // reads the text "7".
    for (const auto& row : { Row { 0, "input_level", "Input Level", 1.0f, "1.0000000" },
                             Row { 176, "mod_stepseq1_spd", nullptr, 7.0f / 19.0f, "7" },
                             Row { 257, "ducker_sens", "Ducker Snes", 0.5f, "0.5000000" },
                             Row { 268, "pm_timelink", "PM TimeLink", 0.0f, "0" } })
    {
        const auto* parameter = parameters[row.index];
        EXPECT_EQ (parameter, processor.getValueTreeState().getParameter (row.id));
        // A null name in a row means that the label is compared with the parameter's own name
        // instead.
        EXPECT_EQ (parameter->getLabel(), row.name != nullptr ? row.name : parameter->getName (100));
        EXPECT_EQ (parameter->getValue(), row.defaultValue);
        EXPECT_EQ (parameter->getDefaultValue(), row.defaultValue);
        EXPECT_EQ (parameter->getText (row.defaultValue, 100), row.text);
        EXPECT_EQ (parameter->getValueForText (row.text), row.defaultValue);
    }
}

TEST_F (Processor, HoldsHostValuesToTheParametersRangeAndSteps)
{
    const auto plainAfter = [this] (ParamId id, float value)
    {
        automate (processor, id, value);
        return processor.getParameterById (id).getPlainValue();
    };

    // The range ends at 28, so 0.51 gives 14.28 and settles on step 14. The 7.0 in the next line
    // is held to 1 first and gives 28.
    EXPECT_EQ (plainAfter ("fxslot1_fxtype"_id, 0.51f), 14.0f);
    EXPECT_EQ (plainAfter ("fxslot1_fxtype"_id, 7.0f), 28.0f);
    EXPECT_EQ (plainAfter ("output_wet"_id, 0.3f), 0.3f);
    EXPECT_EQ (plainAfter ("output_wet"_id, std::nanf ("")), 0.0f);
    EXPECT_EQ (plainAfter ("output_dry"_id, -2.0f), 0.0f);
}

TEST_F (Processor, ReadsTheHostsTextsWhateverTheirExponents)
{
    const auto& wet = processor.getParameterById ("output_wet"_id);

    // The huge exponents would wrap in 32 bits: -4294967295 would become 1, and the text would
    // read as 10 and be held to 1 instead of 0.
    for (const auto& [text, expected] : { std::pair { "0.25", 0.25f },
                                          { " +2.5e-0000000000000001", 0.25f },
                                          { "2.5E-1 dB", 0.25f },
                                          { "1e99999999999", 1.0f },
                                          { "1e-4294967295", 0.0f },
                                          { "-1e+4294967297", 0.0f },
                                          { "e-99999999999", 0.0f } })
        EXPECT_EQ (wet.getValueForText (text), expected) << text;
}

TEST_F (Processor, AcceptsOnlyStereo)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();

    EXPECT_TRUE (processor.checkBusesLayoutSupported ({ { stereo }, { stereo } }));
    EXPECT_FALSE (processor.checkBusesLayoutSupported ({ { mono }, { stereo } }));
    EXPECT_FALSE (processor.checkBusesLayoutSupported ({ { stereo }, { mono } }));
}

TEST_F (Processor, BypassFadesOutOneStepABlockThenPassesTheInputAndFadesBackIn)
{
    // The fade takes about 32 ms at both rates: 22 blocks of 64 samples at 44.1 kHz and 24 at 48
    // kHz.
    for (const auto& [rate, steps] : { std::pair { 44100.0, 22 }, std::pair { 48000.0, 24 } })
    {
        // A twin that is never bypassed, and skips the blocks that a bypassed engine must not see.
        MarvolenAudioProcessor bypassed, twin;
        const auto input = noise (64);

        for (auto* each : { &bypassed, &twin })
        {
            automate (*each, "output_dry"_id, 0.7f);
            each->prepareToPlay (rate, 64);
        }

        // Plays one block on each processor, so the two stay in step. The twin's output times the
        // gain is the whole expectation, with none of the input mixed in during the fade.
        const auto expectGain = [&] (float gain)
        {
            auto expected = play (twin, input);
            // If the engine passed its input unchanged, the bypass could not be told apart from
            // it.
            ASSERT_GT (maxDifference (expected, input), 0.01f);
            applyGain (expected.block (0, 64), gain);
            EXPECT_LT (maxDifference (play (bypassed, input), expected), 1.0e-6f) << rate << " Hz, gain " << gain;
        };

        automate (bypassed, "output_bypass"_id, 1.0f);
        processInPlace (bypassed, silence (1).block (0, 0)); // an empty block takes no step

        // The last step lands on 0 itself, so its block already passes the input.
        for (int step = steps - 1; step >= 1; --step)
            expectGain (static_cast<float> (step) / static_cast<float> (steps));

        for (int block = 0; block < 3; ++block)
            EXPECT_EQ (play (bypassed, input), input);

        automate (bypassed, "output_bypass"_id, 0.0f);

        for (int step = 1; step <= steps; ++step)
            expectGain (static_cast<float> (step) / static_cast<float> (steps));

        // Exact equality shows that the engine took up again where it stopped, as the twin did not
        // play the bypassed blocks either.
        EXPECT_EQ (play (bypassed, input), play (twin, input));
    }
}

TEST_F (Processor, PreparingEndsTheBypassFade)
{
    automate (processor, "output_dry"_id, 0.5f);
    automate (processor, "output_bypass"_id, 1.0f);
    processor.prepareToPlay (48000.0, 64);

    // The first block after preparing is already the plain input, with no fade before it.
    EXPECT_EQ (play (processor, noise (64)), noise (64));
}

TEST_F (Processor, PlaysWhateverItWasPreparedWith)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // The blocks of 2048 are larger than any size prepared below, so the processor also has to
    // cope with more than it was told to expect. Sound is measured in the second half, which
    // leaves time for it to build up.
    const auto expectSound = [this]
    {
        const auto output = play (processor, noise (4096), 2048);
        EXPECT_TRUE (isFinite (output));
        EXPECT_GT (peak (secondHalf (output.left)), 0.01f);
    };

    expectSound(); // never prepared

    for (const auto& [rate, blockSize] : { std::pair { 0.0, 0 }, std::pair { -1.0, -1 }, std::pair { 1.0, 1 },
                                           std::pair { std::nan (""), 64 }, std::pair { infinity, 64 } })
    {
        SCOPED_TRACE (rate);
        processor.prepareToPlay (rate, blockSize);
        expectSound();
    }
}

TEST_F (Processor, SyncedEchoesFollowTheHostsTempo)
{
    const auto echoPosition = [] (double bpm)
    {
        MarvolenAudioProcessor synced;
        FixedPlayHead head (bpm);
        synced.setPlayHead (&head);
        // With the dry signal off, the highest peak is an echo and not the impulse itself.
        automate (synced, "output_dry"_id, 0.0f);
        automate (synced, "simple_timesync"_id, 1.0f);
        synced.prepareToPlay (16000.0, 64);
        // Four seconds of silence at 16 kHz let the delay settle at its synced time before the
        // impulse.
        play (synced, silence (64000));
        return peakPosition (play (synced, impulse (64000)).left);
    };

    const int at180 = echoPosition (180.0);
    // Guards the next check, which would also pass if both positions were near 0.
    EXPECT_GT (at180, 500);
    // Half the tempo doubles the delay. The 8 samples allowed are half a millisecond at this rate.
    EXPECT_NEAR (echoPosition (90.0), 2 * at180, 8);
}

TEST_F (Processor, SequencersFollowTheHostsPosition)
{
    FixedPlayHead head (120.0, 2.1);
    processor.setPlayHead (&head);
    automate (processor, "mod_onoff2"_id, 1.0f);
    automate (processor, "mod_typemenu2"_id, 2.0f / 5.0f);
    processor.prepareToPlay (48000.0, 64);

    // Each try plays one more block before it reads the step, and the loop runs between tries so
    // that the shown value can catch up.
    const auto showsStep = [&] (bool first)
    {
        play (processor, silence (64));
        return (static_cast<int> (processor.getStepSeqStepValue (1).getValue()) == 0) == first;
    };

    EXPECT_TRUE (loop.runUntil ([&] { return showsStep (false); }));
    // The position stays the same, so the return to the first step comes from the host having
    // stopped.
    head.position.setIsPlaying (false);
    EXPECT_TRUE (loop.runUntil ([&] { return showsStep (true); }));
}

TEST_F (Processor, AProjectSoundsAsItWasSavedWithoutAMessageLoop)
{
    automate (processor, "simple_delaytime"_id, 0.1f);
    automate (processor, "fxslot1_onoff"_id, 1.0f);
    automate (processor, "fxslot1_fxtype"_id, normalise ("fxslot1_fxtype"_id, 19.0f));
    automate (processor, "fxslot1_knob1"_id, 0.9f);

    // The untouched processor is the control: it must sound different, or equal output would say
    // nothing about the saved settings.
    MarvolenAudioProcessor restored, untouched;
    load (restored, save (processor));

    for (auto* each : { &processor, &restored, &untouched })
        each->prepareToPlay (48000.0, 64);

    const auto original = play (processor, noise (24000));
    EXPECT_EQ (maxDifference (play (restored, noise (24000)), original), 0.0f);
    EXPECT_GT (maxDifference (play (untouched, noise (24000)), original), 0.01f);
}

TEST_F (Processor, AutomationAndAudioAllocateNothing)
{
    FixedPlayHead head (133.0);
    processor.setPlayHead (&head);
    processor.prepareToPlay (48000.0, 256);
    // The buffer and the play head are made outside the counted function, so their own allocations
    // do not count.
    auto audio = noise (256);

    const auto automateAndPlay = [&]
    {
        for (int round = 0; round < 200; ++round)
        {
            automateEverything (processor, round);
            // Block sizes go down from 256 to 57, so the processor meets a new size each round
            // without exceeding the one it was prepared for.
            processInPlace (processor, audio.block (0, 256 - round));
        }
    };

    EXPECT_EQ (countAllocations (automateAndPlay), 0);
}
} // namespace
} // namespace marvolen::test

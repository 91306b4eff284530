#include "engine/FxSlotUnit.h"
#include "fx/EffectRig.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr int blockSize = 32;
constexpr float rate = 16000.0f;
constexpr FxControls someControls { 0.2f, 0.6f, 0.4f, 0.7f, 0.8f, 1, 1, 0, 0 };
constexpr FxControls longEcho { 0.3f, 0.6f, 0.6f, 0.6f, 1 };

/** A slot, the second unless told, played through its parameters. */
struct Slot
{
    explicit Slot (int index = 1) : slotIndex (index), unit (index) {}

    Slot& select (int type) { return set ("fxslot#_fxtype"_ids[slotIndex], static_cast<float> (type)); }
    Slot& select (FxType type) { return select (static_cast<int> (type)); }
    Slot& switchOn (bool isOn) { return set ("fxslot#_onoff"_ids[slotIndex], isOn ? 1.0f : 0.0f); }

    Slot& set (ParamId id, float value)
    {
        unit.parameterChanged (id, value);
        return *this;
    }

    Slot& set (const FxControls& controls)
    {
        for (int index = 0; index < numFxControls; ++index)
            set ("fxslot#_knob1"_ids[slotIndex] + index, controls[index]);

        return *this;
    }

    Slot& prepare (float sampleRate = rate, int samplesPerBlock = blockSize)
    {
        unit.prepareToPlay (sampleRate, samplesPerBlock);
        return *this;
    }

    Audio play (Audio input, int samplesPerBlock = blockSize)
    {
        return render (std::move (input), samplesPerBlock, [this] (StereoBlock block) { unit.processFx (block); });
    }

    /** Plays a second of noise into the effect. */
    Slot& fill()
    {
        play (noise (16000));
        return *this;
    }

    float tailLevel() { return peak (play (silence (8000)).left); }

    int slotIndex;
    ZuFxLib_FxSlotUnit unit;
};

/** The three ways in which a slot comes back to an effect, each of which must find it silent. */
enum class Return
{
    switchedOffAndOn,
    leftAndSelectedAgain,
    clearedForAPreset
};

/** Plays a block in which the slot leaves the effect and comes back to it. */
void comeBack (Slot& slot, FxType type, Return way, int samplesPerBlock)
{
    switch (way)
    {
        case Return::switchedOffAndOn: slot.switchOn (false).play (silence (samplesPerBlock), samplesPerBlock); break;
        case Return::leftAndSelectedAgain:
            slot.select (FxType::none).play (silence (samplesPerBlock), samplesPerBlock);
            break;
        case Return::clearedForAPreset: slot.unit.requestClear(); break;
    }

    slot.switchOn (true).select (type);
}

/** What every effect owes its slot. */
struct EveryEffect : testing::TestWithParam<int>
{
    const FxType type = fxTypeFromIndex (GetParam());
};
} // namespace

TEST_P (EveryEffect, StaysFiniteAtTheEndsOfItsControlsAtAnyRateAndLevel)
{
    const auto ordinary = noise (2048), huge = noise (512, 1.0e12f);

    for (const float sampleRate : { 8000.0f, 22050.0f, 44100.0f, 192000.0f })
        for (const float end : { 0.0f, 1.0f })
        {
            FxControls controls;
            controls.fill (end);
            EffectRig rig (type, controls, sampleRate, blockSize);

            // All controls at one end, then each of them alone at the other.
            for (int index = 0; index < numFxControls; ++index)
            {
                ASSERT_TRUE (isFinite (rig.play (ordinary))) << sampleRate << " Hz, end " << end << ", " << index;
                rig->setParameter (static_cast<FxControl> (index), 1.0f - end);
                ASSERT_TRUE (isFinite (rig.play (ordinary))) << sampleRate << " Hz, end " << end << ", " << index;
                ASSERT_TRUE (isFinite (rig.play (huge))) << sampleRate << " Hz, end " << end << ", " << index;
                rig->setParameter (static_cast<FxControl> (index), end);
            }
        }
}

TEST_P (EveryEffect, SettlesToTheSameSoundWhetherControlsTypeOrPreparationCameFirst)
{
    const auto soundOf = [] (Slot& slot)
    {
        slot.play (silence (96000));
        const auto output = slot.play (noise (16000));

        return std::array { rms (output.left), rms (output.right) };
    };

    const auto restored = soundOf (Slot().select (type).set (someControls).prepare());
    const auto controlsFirst = soundOf (Slot().prepare().set (someControls).select (type));
    const auto typeFirst = soundOf (Slot().prepare().select (type).set (someControls));

    ASSERT_GT (restored[0] + restored[1], 0.001);

    // The random pan is never twice in the same place.
    const double tolerance = type == FxType::randomPan ? 1.0 : 0.02;

    for (const auto& sound : { controlsFirst, typeFirst })
        for (const int side : { 0, 1 })
            EXPECT_NEAR (sound[side], restored[side], tolerance * (restored[0] + restored[1]) / 2);
}

TEST_P (EveryEffect, ChangesTheSoundOnlyWhileItsSlotIsOn)
{
    const auto input = noise (8000);
    Slot slot;
    slot.select (type).set (someControls).prepare();

    EXPECT_EQ (slot.play (input) == input, type == FxType::none);
    EXPECT_EQ (slot.switchOn (false).play (input), input);
}

TEST_P (EveryEffect, NeverAllocatesWithinThePreparedBlockSize)
{
    auto audio = noise (2000);
    Slot slot;
    slot.unit.prepareToPlay (rate, audio.size());

    const auto useEverything = [&]
    {
        slot.select (type).set (someControls).unit.setBpm (97.0f);

        for (const int length : { 0, 1, 63, audio.size() })
            slot.unit.processFx (audio.block (0, length));

        slot.unit.requestClear();
        slot.switchOn (false).unit.processFx (audio.block (0, 64));
        slot.switchOn (true).select (FxType::none).unit.processFx (audio.block (0, 64));
    };

    EXPECT_EQ (countAllocations (useEverything), 0);
    EXPECT_TRUE (isFinite (slot.select (type).play (noise (5000), 5000)));
}

TEST_P (EveryEffect, PlaysNothingOfWhatItHeardOnceSwitchedOffLeftOrClearedForAPreset)
{
    constexpr int samplesPerBlock = 512;

    // Long times, strong feedback, filters and switches on; then the ends; then dampings half on.
    constexpr std::array reachingEveryMemory {
        FxControls { 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 1, 1, 1, 1 },
        FxControls { 1, 1, 0, 0.5f, 1 },
        FxControls { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1 },
    };
    constexpr struct
    {
        int slotIndex;
        float sampleRate;
    } places[] { { 0, 44100.0f }, { 1, 192000.0f } };

    for (const auto& [slotIndex, sampleRate] : places)
        for (const auto& controls : reachingEveryMemory)
            for (const auto way : { Return::switchedOffAndOn, Return::leftAndSelectedAgain, Return::clearedForAPreset })
            {
                // The twin hears silence where the other hears loud noise, and the same settings at the same moments.
                Slot heard (slotIndex), twin (slotIndex);
                const int heardSamples = static_cast<int> (1.5f * sampleRate);

                for (auto* slot : { &heard, &twin })
                    slot->select (type).set (controls).prepare (sampleRate, samplesPerBlock);

                // Both hear a tone first, so that gains which glide only while there is sound have arrived in both.
                const auto prelude = sine (static_cast<int> (0.3f * sampleRate), 440.0, sampleRate);
                heard.play (prelude, samplesPerBlock);
                twin.play (prelude, samplesPerBlock);
                heard.play (noise (heardSamples, 1.0f), samplesPerBlock);
                twin.play (silence (heardSamples), samplesPerBlock);

                for (auto* slot : { &heard, &twin })
                    comeBack (*slot, type, way, samplesPerBlock);

                // A tone first, which a compressor or gate that kept its envelope would treat apart; but no two
                // random pans move alike, so that one hears silence alone.
                const int toneSamples = type == FxType::randomPan ? 0 : static_cast<int> (0.1f * sampleRate);
                auto afterwards = sine (toneSamples, 440.0, sampleRate);
                afterwards.left.resize (static_cast<std::size_t> (1.2f * sampleRate));
                afterwards.right.resize (afterwards.left.size());

                EXPECT_LE (
                    maxDifference (heard.play (afterwards, samplesPerBlock), twin.play (afterwards, samplesPerBlock)),
                    1.0e-6f)
                    << "slot " << slotIndex + 1 << " at " << sampleRate << " Hz, controls " << controls[0] << "/"
                    << controls[2] << ", way " << static_cast<int> (way);
            }
}

INSTANTIATE_TEST_SUITE_P (FxSlot, EveryEffect, testing::Range (0, numFxTypes));

TEST (FxSlot, TypesPastTheLastAndTheOtherSlotsParametersLeaveAudioAlone)
{
    const auto input = noise (4000);
    EXPECT_EQ (Slot().select (25).set (longEcho).prepare().play (input), input);
    EXPECT_EQ (Slot().set ("fxslot1_fxtype"_id, 1.0f).set (longEcho).prepare().play (input), input);
}

TEST (FxSlot, SwitchingOffEmptiesEveryEcho)
{
    for (const auto type :
         { FxType::delay, FxType::envelopeDelay, FxType::pingPong, FxType::reverseDelay, FxType::multiTap })
    {
        Slot slot, untouched;
        untouched.select (type).set (longEcho).prepare().fill();
        slot.select (type).set (longEcho).prepare().fill().switchOn (false).play (silence (blockSize));

        // Nothing of the old tail comes back: from the first block on, what is left is the decay of their filters.
        EXPECT_LT (peak (slot.switchOn (true).play (silence (3200)).left), 0.05f) << static_cast<int> (type);
        untouched.play (silence (3200 + blockSize));
        EXPECT_LT (slot.tailLevel(), 0.02f) << static_cast<int> (type);
        EXPECT_GT (untouched.tailLevel(), 0.1f) << static_cast<int> (type);
    }
}

TEST (FxSlot, LeavingATypeOrSwitchingOffEndsAReverbTail)
{
    const auto ringing = [] (Slot& slot) -> Slot&
    {
        slot.select (FxType::reverb).set (longEcho).prepare().fill().play (silence (8000));
        return slot;
    };

    Slot untouched, left, switchedOff;
    ringing (switchedOff).switchOn (false).play (silence (blockSize));

    EXPECT_GT (ringing (untouched).tailLevel(), 0.01f);
    EXPECT_LT (ringing (left).select (FxType::delay).select (FxType::reverb).tailLevel(), 1.0e-4f);
    EXPECT_LT (switchedOff.switchOn (true).tailLevel(), 1.0e-4f);
}

TEST (FxSlot, AClearRequestEmptiesTheEffectThatRuns)
{
    for (const auto type : { FxType::delay, FxType::pingPong, FxType::reverb })
    {
        Slot slot;
        slot.select (type).set (longEcho).prepare().fill().unit.requestClear();
        EXPECT_LT (slot.tailLevel(), 1.0e-6f) << static_cast<int> (type);
    }
}

TEST (FxSlot, KeepsItsSettingsThroughASwitchOffAndOn)
{
    const auto switchedOffAndOn = [] (Slot& slot)
    {
        slot.fill().switchOn (false).play (silence (blockSize));
        slot.switchOn (true);
    };

    // Knob 1 at 0.7 with the tempo is a quarter note, 0.4 s at 150 bpm; the echo's full level of 1.3 is shared out by
    // its pan, 0.75 a side.
    Slot echo;
    echo.prepare().unit.setBpm (150.0f);
    switchedOffAndOn (echo.select (FxType::delay).set ({ 0.7f, 0, 0, 0.5f, 1, 1 }));
    const auto echoed = echo.play (impulse (9000)).left;
    const auto echoAt = 1 + peakPosition (Samples (echoed).subspan (1));
    EXPECT_NEAR (echoAt, 0.4 * rate, 3);
    EXPECT_NEAR (echoed[static_cast<std::size_t> (echoAt)], 1.3 * 0.75, 0.02);

    // The low cut's knob runs from 20 Hz to 5 kHz on a logarithmic curve: halfway is their geometric mean.
    constexpr float filterRate = 48000.0f;
    constexpr double halfwayHz = 316.2;
    Slot filter;
    switchedOffAndOn (filter.select (FxType::highLowPass).set ({ 0.5f, 1, 0, 1 }).prepare (filterRate));
    const auto tone = filter.play (sine (static_cast<int> (filterRate), halfwayHz, filterRate, 0.5f)).left;
    EXPECT_NEAR (amplitudeAt (secondHalf (tone), halfwayHz, filterRate) / 0.5, 0.707, 0.003);
}

TEST (FxSlot, TheTempoReachesAnEffectThatIsSelectedLater)
{
    Slot slot;
    slot.prepare().unit.setBpm (150.0f);
    slot.play (silence (blockSize));
    slot.set ({ 0.7f, 0, 0, 0.5f, 1, 1 }).select (FxType::delay).play (silence (24000));

    EXPECT_NEAR (1 + peakPosition (Samples (slot.play (impulse (9000)).left).subspan (1)), 0.4 * rate, 3);
}

TEST (FxSlot, HearingTheSameControlsAgainChangesNothing)
{
    EXPECT_EQ (Slot().select (FxType::delay).set (longEcho).prepare().fill().set (longEcho).play (noise (8000)),
               Slot().select (FxType::delay).set (longEcho).prepare().fill().play (noise (8000)));
}
} // namespace marvolen::test

/*
 * Drives one processor through random but repeatable host behaviour and fails the test when a
 * non-finite sample comes out without excuse. The constructor prepares the processor and rolls an
 * input and a transport; playBlock may then change these before it fills a block and hands it to
 * play, which processes it, checks it and moves the transport on. secondsUntilQuiet sends silence
 * through the same play. The choices come from seeded dice, so adding, removing or reordering a
 * draw changes what a given seed does from there on.
 */
#include "abuse/AbuseHost.h"

#include "core/ProcessorFixture.h"

#include <cmath>
#include <numbers>

namespace marvolen::test
{
namespace
{
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
// Must not exceed the 8192 samples that buffer and inputCopy hold, as blocks are cut from the one
// and copied to the other.
constexpr int longestBlock = 8192;

double wildNumber (Dice& dice)
{
    return dice.pick<double> ({ 0.0, -0.0, -1.0, -120.0, 1.0e-30, 1.0e-3, 1.0e9, 1.0e30, 1.0e300, -1.0e300,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min() });
}

bool isBypassed (const MarvolenAudioProcessor& processor)
{
    return processor.getParameterValue ("output_bypass"_id) >= 0.5f;
}
} // namespace

bool WildPlayHead::roll (Dice& dice)
{
    // Here the host has no play head at all, whereas noPosition below leaves one attached that
    // reports nothing.
    if (dice.chance (0.15))
        return false;

    kind = dice.pick ({ Kind::noPosition, Kind::stopped, Kind::playing, Kind::playing, Kind::jumping });

    if (kind == Kind::noPosition)
    {
        position = {};
        return true;
    }

    PositionInfo info;

    if (dice.chance (0.7))
        info.setBpm (dice.uniform (40.0f, 240.0f));
    else if (dice.chance (0.8))
        info.setBpm (wildNumber (dice));

    if (dice.chance (0.8))
        info.setPpqPosition (dice.chance (0.8) ? dice.uniform (0.0f, 1000.0f) : wildNumber (dice));

    info.setIsPlaying (kind != Kind::stopped);
    info.setTimeSignature (juce::AudioPlayHead::TimeSignature { dice.between (1, 15), dice.pick ({ 2, 4, 8, 16 }) });
    position = info;
    return true;
}

void WildPlayHead::advance (Dice& dice, int numSamples, double sampleRate)
{
    if (! position.hasValue())
        return;

    const auto ppq = position->getPpqPosition();
    const auto bpm = position->getBpm();

    // A jump needs no earlier position or tempo, but a playing song needs both to move: 4800
    // samples at 48000 Hz and 120 bpm add 0.1 * 120 / 60 = 0.2 quarter notes. An infinite or NaN
    // tempo makes the position non-finite until a roll replaces it.
    if (kind == Kind::jumping)
        position->setPpqPosition (dice.chance (0.9) ? dice.uniform (-4.0f, 10000.0f) : wildNumber (dice));
    else if (kind == Kind::playing && ppq && bpm)
        position->setPpqPosition (*ppq + numSamples / sampleRate * *bpm / 60.0);
}

AbuseHost::AbuseHost (MarvolenAudioProcessor& processorToPlay, std::uint64_t seed)
    : processor (processorToPlay), dice (seed)
{
    prepareAtRandom();
    rollInput();
    rollTransport();
}

AbuseHost::~AbuseHost()
{
    // The processor may outlive this object, and would otherwise keep a pointer to the destroyed
    // playHead.
    processor.setPlayHead (nullptr);
}

void AbuseHost::prepareAtRandom()
{
    const double rate = dice.chance (0.85) ? dice.pick<double> ({ 8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0,
                                                                  48000.0, 88200.0, 96000.0, 176400.0, 192000.0 })
                                           : dice.uniform (8000.0f, 192000.0f);
    const int blockSize = dice.chance (0.7)
                              ? dice.pick ({ 1, 16, 32, 64, 100, 128, 256, 441, 512, 1024, 2048, 4096, 8192 })
                              : (dice.chance (0.9) ? dice.between (1, longestBlock) : dice.between (-1, 0));
    prepare (rate, blockSize);
}

void AbuseHost::prepare (double newRate, int newBlockSize)
{
    sampleRate = newRate;
    // Only the record is corrected; the processor gets the size as given. With -1 kept here,
    // nextBlockSize could ask the dice for a range from 0 to -1, which the standard distribution
    // does not allow.
    preparedBlockSize = newBlockSize > 0 ? newBlockSize : defaultBlockSize;
    processor.prepareToPlay (newRate, newBlockSize);
}

void AbuseHost::rollInput()
{
    input =
        dice.pick ({ Input::silence, Input::noise, Input::noise, Input::noise, Input::sine, Input::sine, Input::clicks,
                     Input::offset, Input::subnormal, Input::nonFinite, Input::allNaN, Input::huge });
    // Decibels to gain: -20 dB gives 0.1 and +24 dB about 15.85. The next step pins three rolls in
    // ten to that loudest level.
    level = std::pow (10.0f, dice.uniform (-140.0f, 24.0f) / 20.0f);

    if (dice.chance (0.3))
        level = std::pow (10.0f, 24.0f / 20.0f);

    // Radians per sample, so the pitch follows the sample rate: pi is half the rate, and 0.0001 at
    // 44100 Hz is about 0.7 Hz.
    sineStep = dice.uniform (0.0001f, std::numbers::pi_v<float>);
}

void AbuseHost::rollTransport()
{
    processor.setPlayHead (playHead.roll (dice) ? &playHead : nullptr);
}

int AbuseHost::nextBlockSize()
{
    switch (sizes)
    {
        case Sizes::prepared: return std::min (preparedBlockSize, longestBlock);
        case Sizes::upToPrepared: return dice.between (0, std::min (preparedBlockSize, longestBlock));
        case Sizes::anyUpTo8192: return dice.chance (0.5) ? dice.between (0, 64) : dice.between (0, longestBlock);
        // Prepared for 512, this gives 513 to 8192. Prepared for 8192, both ends become 8192, so
        // the block just equals the prepared size.
        case Sizes::longerThanPrepared:
            return dice.between (std::min (preparedBlockSize + 1, longestBlock), longestBlock);
    }

    return 0;
}

void AbuseHost::fillInput (StereoBlock block)
{
    for (auto* channel : { block.left, block.right })
    {
        const std::span samples (channel, static_cast<std::size_t> (block.numSamples));
        // Both channels start from the same stored phase, so the sine is identical in them; the
        // right channel, filled last, stores where it ended.
        double phase = sinePhase;

        for (auto& sample : samples)
        {
            switch (input)
            {
                case Input::silence: sample = 0.0f; break;
                case Input::noise: sample = dice.uniform (-level, level); break;
                case Input::sine:
                    sample = level * static_cast<float> (std::sin (phase));
                    phase += sineStep;
                    break;
                case Input::clicks: sample = dice.chance (0.001) ? (dice.chance (0.5) ? level : -level) : 0.0f; break;
                case Input::offset: sample = channel == block.left ? level : -level; break;
                case Input::subnormal: sample = dice.uniform (-1.0e-38f, 1.0e-38f); break;
                case Input::nonFinite:
                    sample =
                        dice.chance (0.01) ? dice.pick ({ nan, infinity, -infinity }) : dice.uniform (-level, level);
                    break;
                case Input::allNaN: sample = channel == block.left ? nan : -infinity; break;
                case Input::huge:
                    sample = dice.pick ({ 1.0f, -1.0f }) * dice.pick ({ 1.0e30f, std::numeric_limits<float>::max() });
                    break;
            }
        }

        if (channel == block.right)
            sinePhase = std::fmod (phase, 2.0 * std::numbers::pi);
    }
}

void AbuseHost::play (StereoBlock block, Dice& transportDice)
{
    std::copy_n (block.left, block.numSamples, inputCopy.left.data());
    std::copy_n (block.right, block.numSamples, inputCopy.right.data());

    // Read on both sides of the call, in case the setting changes while the block is being
    // processed; bypassed at either end counts as bypassed.
    const bool bypassedBefore = isBypassed (processor);
    processInPlace (processor, block);
    const bool bypassed = bypassedBefore || isBypassed (processor);

    for (int i = 0; i < block.numSamples; ++i)
    {
        const bool inputWasFinite = std::isfinite (inputCopy.left[i]) && std::isfinite (inputCopy.right[i]);

        // Judged sample by sample: a finite input pair must give a finite output pair, bypassed or
        // not, while a NaN input excuses its own position only, and only under bypass.
        if ((! std::isfinite (block.left[i]) || ! std::isfinite (block.right[i])) && (inputWasFinite || ! bypassed))
        {
            ADD_FAILURE() << "Sample " << i << " of a block of " << block.numSamples << " is " << block.left[i] << ", "
                          << block.right[i] << " at " << sampleRate << " Hz, prepared for " << preparedBlockSize;
            break;
        }
    }

    // Moved after processing, so that the block saw the position of its own start.
    playHead.advance (transportDice, block.numSamples, sampleRate);
    secondsPlayed += block.numSamples / sampleRate;
    AbuseFigures::addAudio (block.numSamples / sampleRate);
}

void AbuseHost::playBlock()
{
    if (dice.chance (0.002))
        prepareAtRandom();

    if (dice.chance (0.05))
        rollInput();

    if (dice.chance (0.05))
        rollTransport();

    if (dice.chance (0.05))
        sizes = dice.pick ({ Sizes::prepared, Sizes::upToPrepared, Sizes::anyUpTo8192, Sizes::longerThanPrepared });

    const auto block = buffer.block (0, nextBlockSize());
    fillInput (block);
    play (block, dice);
}

std::optional<double> AbuseHost::secondsUntilQuiet (float quietLevel, double holdSeconds, double limitSeconds)
{
    // Dice of its own: how long the tail lasts must not change what the host does afterwards.
    Dice tailDice (dice.next());
    const auto start = secondsPlayed;
    auto lastLoud = start;

    // The hold is added so that a tail ending just inside the limit can still be confirmed: with
    // limit 10 and hold 1, one that ends at 9.5 s is accepted at about 10.5 s.
    while (secondsPlayed - start < limitSeconds + holdSeconds)
    {
        const auto block = buffer.block (0, tailDice.between (1, longestBlock));
        std::fill_n (block.left, block.numSamples, 0.0f);
        std::fill_n (block.right, block.numSamples, 0.0f);
        play (block, tailDice);

        // Loudness is dated to the end of its block, so the result can be up to one block too
        // long, about 0.19 s for 8192 samples at 44100 Hz. Output that is quiet from the start
        // gives 0.
        if (peakMagnitude (block) >= quietLevel)
            lastLoud = secondsPlayed;
        else if (secondsPlayed - lastLoud >= holdSeconds)
            return lastLoud - start;
    }

    return std::nullopt;
}
} // namespace marvolen::test

#pragma once

#include "abuse/AbuseRun.h"
#include "core/PluginProcessor.h"
#include "support/Signals.h"

#include <optional>

namespace marvolen::test
{
/** A transport that jumps, stops, vanishes and reports tempos that no song has. */
class WildPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    /** Picks a new kind of transport; returns false for one that is absent altogether. */
    bool roll (Dice& dice);

    /** Moves the song on by one block, or somewhere else. */
    void advance (Dice& dice, int numSamples, double sampleRate);

private:
    enum class Kind
    {
        noPosition,
        stopped,
        playing,
        jumping
    };

    Kind kind = Kind::stopped;
    juce::Optional<PositionInfo> position;
};

/** Plays one instance as a careless host would: at any rate from 8 to 192 kHz, which may change in mid-play, in
    blocks of 0 to 8192 samples whether or not it prepared for them, with input from silence to +24 dBFS, NaN and
    infinity. Use it from one thread at a time: the one that plays. */
class AbuseHost
{
public:
    AbuseHost (MarvolenAudioProcessor& processorToPlay, std::uint64_t seed);
    ~AbuseHost();

    void prepareAtRandom();

    /** Sometimes changes the rate, the input, the transport or the sizes of blocks, and then plays one block. A
        sample that is not finite fails the test, unless the bypass has let a non-finite input through. */
    void playBlock();

    /** Plays silence, in blocks of random sizes, until the output has stayed below the level for holdSeconds.
        Returns how long that took, or nothing within the limit. */
    std::optional<double> secondsUntilQuiet (float level, double holdSeconds, double limitSeconds);

    double getSampleRate() const { return sampleRate; }
    double getSecondsPlayed() const { return secondsPlayed; }
    Dice& getDice() { return dice; }

private:
    enum class Input
    {
        silence,
        noise,
        sine,
        clicks,
        offset,
        subnormal,
        nonFinite,
        allNaN,
        huge
    };

    enum class Sizes
    {
        prepared,
        upToPrepared,
        anyUpTo8192,
        longerThanPrepared
    };

    void prepare (double newRate, int newBlockSize);
    void rollInput();
    void rollTransport();
    int nextBlockSize();
    void fillInput (StereoBlock block);
    void play (StereoBlock block, Dice& transportDice);

    MarvolenAudioProcessor& processor;
    Dice dice;
    WildPlayHead playHead;

    double sampleRate = 44100.0;
    int preparedBlockSize = 512;
    double secondsPlayed = 0.0;

    Input input = Input::noise;
    float level = 0.25f;
    double sinePhase = 0.0, sineStep = 0.01;
    Sizes sizes = Sizes::prepared;

    Audio buffer = silence (8192), inputCopy = silence (8192);
};
} // namespace marvolen::test

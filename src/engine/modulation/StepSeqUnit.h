#pragma once

#include "engine/modulation/SimpleClock.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace marvolen
{
/** Plays 2 to 16 levels in one of six orders. A step's level is taken when it starts and held to its end. */
class ZuStepSeqUnit2 : public ZuSimpleClock2
{
public:
    enum class Direction
    {
        forward,
        reverse,
        pingPong,
        pingPongRepeatingEnds,
        random,
        randomWalk
    };

    static constexpr int minSteps = 2;
    static constexpr int maxSteps = 16;

    void setDirection (Direction newDirection);
    void setSize (int numSteps);
    void setStep (int step, float level) { stepLevels[static_cast<std::size_t> (step)] = level; }

    /** Takes the song position. Without one it shows the first step and leaves the output as it is. */
    void process (float* output, int numSamples, std::optional<float> ppqPosition);

    int getShownStep() const { return shownStep; }

private:
    virtual float outputFor (float stepLevel) const { return stepLevel; }

    void updateCycle();
    void startStep (int clockStep);
    int mapStep (int clockStep);

    std::array<float, maxSteps> stepLevels {};
    Direction direction = Direction::forward;
    int stepCount = maxSteps;

    int lastStep = -1;
    int playedStep = 0;
    int shownStep = 0;
    int walkPosition = 0;
    float heldLevel = 0.0f;
    juce::Random random;
};

/** A step sequencer whose steps are cells, on above 0, that choose between two levels. Those act at once. */
class ZuGridSeqUnit2 final : public ZuStepSeqUnit2
{
public:
    void setOnLevel (float level) { onLevel = level; }
    void setOffLevel (float level) { offLevel = level; }

private:
    float outputFor (float cell) const override { return cell > 0.0f ? onLevel : offLevel; }

    float onLevel = 1.0f;
    float offLevel = 0.0f;
};
} // namespace marvolen

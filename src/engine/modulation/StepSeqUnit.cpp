/*
 * Locks the clock to the song position at the start of a block, then ticks it once per sample.
 * When the clock step changes, the direction maps it to a stored level, which is held until the
 * next change. outputFor() has the last word on what a held level sounds like.
 */
#include "engine/modulation/StepSeqUnit.h"

namespace marvolen
{
void ZuStepSeqUnit2::setDirection (Direction newDirection)
{
    direction = newDirection;
    updateCycle();
}

void ZuStepSeqUnit2::setSize (int numSteps)
{
    stepCount = numSteps;
    updateCycle();
}

void ZuStepSeqUnit2::updateCycle()
{
    switch (direction)
    {
        // The way back leaves out both ends: 4 steps take 6 clock steps, played 0 1 2 3 2 1.
        case Direction::pingPong: return setStepsPerCycle (2 * stepCount - 2);
        // Here 4 steps take 8 clock steps, played 0 1 2 3 3 2 1 0.
        case Direction::pingPongRepeatingEnds: return setStepsPerCycle (2 * stepCount);
        default: return setStepsPerCycle (stepCount);
    }
}

void ZuStepSeqUnit2::process (float* output, int numSamples, std::optional<float> ppqPosition)
{
    if (! ppqPosition)
    {
        shownStep = 0;
        return;
    }

    syncToPosition (*ppqPosition);
    float level = outputFor (heldLevel);

    for (int i = 0; i < numSamples; ++i)
    {
        // lastStep outlives the block, so a random step that spans two blocks is drawn only once.
        if (const int clockStep = tick(); clockStep != lastStep)
        {
            startStep (clockStep);
            level = outputFor (heldLevel);
        }

        output[i] = level;
    }

    shownStep = playedStep;
}

void ZuStepSeqUnit2::startStep (int clockStep)
{
    playedStep = mapStep (clockStep);
    heldLevel = stepLevels[static_cast<std::size_t> (playedStep)];

    // On its way back a ping-pong starts its step anew with every sample, so there an edit is heard at once.
    const bool isPingPong = direction == Direction::pingPong || direction == Direction::pingPongRepeatingEnds;
    lastStep = isPingPong ? playedStep : clockStep;
}

int ZuStepSeqUnit2::mapStep (int clockStep)
{
    const int last = stepCount - 1;

    switch (direction)
    {
        case Direction::reverse: return last - clockStep;
        case Direction::pingPong: return std::min (clockStep, 2 * last - clockStep);
        case Direction::pingPongRepeatingEnds: return std::min (clockStep, 2 * last + 1 - clockStep);
        case Direction::random: return random.nextInt (stepCount);

        case Direction::randomWalk:
            walkPosition += random.nextBool() ? 1 : -1;
            // Reflects at the ends: with 4 steps, 3 + 1 becomes 2. This also brings back a
            // position left too high by a larger size.
            return walkPosition = walkPosition < 0 ? 1 : walkPosition > last ? last - 1 : walkPosition;

        default: return clockStep;
    }
}
} // namespace marvolen

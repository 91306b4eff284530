#pragma once

#include "abuse/AbuseRun.h"
#include "core/PluginProcessor.h"

namespace marvolen::test
{
/** A normalised value for the parameter: anywhere, at an end, on a whole step, or one that no host should send. */
float wildValue (Dice& dice, ParamId id, double chanceOfNonsense);

/** Gives each parameter a new value as a host does, by index and without a gesture. */
void automateAtRandom (MarvolenAudioProcessor& processor, Dice& dice, int howMany, double chanceOfNonsense);

/** Fails the test for a parameter outside 0 to 1, or one that is not a number. */
void expectEveryParameterInRange (const MarvolenAudioProcessor& processor);
} // namespace marvolen::test

#pragma once

#include "Instance.h"

namespace marvolen::rawhost
{
/** Plays a click of 1 ms at the start of this many samples of silence, and returns how long after its start the
    first sound after a pause came, or 0 when none came. */
long echoDelay (Instance& plugin, double sampleRate, long length);
} // namespace marvolen::rawhost

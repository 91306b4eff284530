#pragma once

#include "dsp/Curves.h"

// The knobs that the compressor and the gate share.
namespace marvolen
{
inline constexpr float maxDynamicsGainDb = 16.0f;

/** From -60 dB to +6 dB. */
inline float dynamicsThreshold (float knob)
{
    return decibelsToGain (66.0f * knob - 60.0f);
}
} // namespace marvolen

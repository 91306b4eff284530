#pragma once

#include <xmmintrin.h>

namespace marvolen
{
/** Four floats that are computed at once. Each lane gets exactly the result that a plain float would. */
using Lanes = float __attribute__ ((vector_size (16)));

/** Left in lane 0 and right in lane 1; the other two idle. */
using Stereo = Lanes;

using IntLanes = int __attribute__ ((vector_size (16)));

/** Rounds towards zero; the values must fit an int. */
inline IntLanes toInts (Lanes value)
{
    return __builtin_convertvector(value, IntLanes);
}

inline Lanes toFloats (IntLanes value)
{
    return __builtin_convertvector(value, Lanes);
}

inline Lanes allLanes (float value)
{
    return Lanes { value, value, value, value };
}

inline Stereo swapSides (Stereo value)
{
    return Stereo { value[1], value[0], value[3], value[2] };
}

/** Limits a value to low..high; NaN gives low. */
inline float clip (float value, float low, float high)
{
    const float raised = value > low ? value : low;
    return raised < high ? raised : high;
}

inline Lanes clip (Lanes value, float low, float high)
{
    return _mm_min_ps (_mm_max_ps (value, allLanes (low)), allLanes (high));
}

inline float magnitude (float value)
{
    return __builtin_fabsf (value);
}

inline Lanes magnitude (Lanes value)
{
    return _mm_andnot_ps (allLanes (-0.0f), value);
}

/** Exactly 0 within 1e-8 of it, which lets a tail end in silence. For a float or for Lanes. */
template <typename Sample>
Sample flushToZero (Sample value)
{
    return magnitude (value) <= 1.0e-8f ? Sample {} : value;
}
} // namespace marvolen

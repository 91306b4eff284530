#pragma once

#include "dsp/StereoBlock.h"

#include <concepts>

namespace marvolen
{
/** Added to recursive states, so that they never decay into denormals. */
inline constexpr float antiDenormal = 1.0e-25f;

/** The tangent's series to the fifth power. It falls well short at high cutoffs, and the filters are voiced on that. */
template <typename Sample>
constexpr Sample tanApprox (Sample w)
{
    const Sample cube = w * w * w;
    return w + 0.333333f * cube + 0.133333f * (cube * w * w);
}

/** The gain G of a trapezoidal one-pole, for a cutoff in radians a second. */
inline float onePoleCoefficientForOmega (float omega, float samplePeriod)
{
    const float g = tanApprox (omega * samplePeriod * 0.5f) * (2.0f / samplePeriod) * samplePeriod * 0.5f;
    return g / (1.0f + g);
}

inline float onePoleCoefficient (float cutoffHz, float samplePeriod)
{
    return onePoleCoefficientForOmega (cutoffHz * 6.283184f, samplePeriod);
}

/** One step of a trapezoidal (zero-delay feedback) one-pole; returns the low-pass output. */
template <typename Sample, typename Coefficient>
Sample onePoleStep (Sample& state, Sample input, Coefficient coefficient)
{
    const Sample v = (input - state) * coefficient;
    const Sample lowpass = state + v;
    state = lowpass + v + antiDenormal;
    return lowpass;
}

/** The next float after a value in the direction of a target that differs from it, for each lane. */
inline Lanes nextFloatTowards (Lanes value, Lanes target)
{
    const IntLanes bits = reinterpret_cast<IntLanes> (value);
    const IntLanes signBit = reinterpret_cast<IntLanes> (allLanes (-0.0f));

    // From a zero of either sign the first step has the target's sign; elsewhere the magnitude grows by one step
    // away from zero and shrinks by one towards it.
    const IntLanes fromZero = value == 0.0f;
    const IntLanes start = fromZero ? (reinterpret_cast<IntLanes> (target) & signBit) : bits;
    const IntLanes awayFromZero = fromZero | ((target > value) == (value > 0.0f));
    return reinterpret_cast<Lanes> (start + (awayFromZero ? IntLanes { 1, 1, 1, 1 } : IntLanes { -1, -1, -1, -1 }));
}

/** The same for one float, without a call: a loop that may take this step keeps its values in registers. */
inline float nextFloatTowards (float value, float target)
{
    return nextFloatTowards (allLanes (value), allLanes (target))[0];
}

inline bool anyLane (bool condition)
{
    return condition;
}

inline bool anyLane (IntLanes mask)
{
    return _mm_movemask_ps (reinterpret_cast<__m128> (mask)) != 0;
}

/** Where rounding leaves a smoother's step at nothing some way short of its target, where it would stay for good. */
template <typename Sample>
auto stallsShort (Sample before, Sample after, Sample target)
{
    return (after == before) & (before != target);
}

/** Where a glide that was at before has stepped to after: after itself, unless it stalls short of its target, where it
    moves on by the smallest step that a float can take. So it ends exactly on a steady target, from either side.
*/
template <typename Sample>
Sample keepGliding (Sample before, Sample after, Sample target)
{
    const auto stalled = stallsShort (before, after, target);

    // Rare, and kept off the path that the next step waits for.
    if (! anyLane (stalled)) [[likely]]
        return after;

    return stalled ? nextFloatTowards (before, target) : after;
}

/** A step of onePoleStep that glides to a steady input and ends exactly there (keepGliding). */
template <typename Sample, typename Coefficient>
Sample glideStep (Sample& state, Sample input, Coefficient coefficient)
{
    const Sample before = state;
    const Sample lowpass = onePoleStep (state, input, coefficient);
    const auto stalled = stallsShort (before, state, input);

    if (! anyLane (stalled)) [[likely]]
        return lowpass;

    state = stalled ? nextFloatTowards (before, input) : state;
    return stalled ? state : lowpass;
}

/** A 6 dB an octave filter or smoother for a float or for Lanes. It is small, so a loop can work on a local copy. */
template <typename Sample>
class OnePole
{
public:
    explicit OnePole (float initialCutoffHz = 20.0f) { setCutoff (initialCutoffHz); }

    /** Keeps the cutoff and clears the state. */
    void setSampleRate (float sampleRate)
    {
        samplePeriod = 1.0f / sampleRate;
        setCutoff (cutoffHz);
        reset();
    }

    void setCutoff (float hz)
    {
        cutoffHz = hz;
        coefficient = Sample {} + onePoleCoefficient (hz, samplePeriod);
    }

    float getCutoff() const { return cutoffHz; }
    void reset() { state = Sample {}; }

    Sample lowpass (Sample input) { return onePoleStep (state, input, coefficient); }
    Sample highpass (Sample input) { return input - lowpass (input); }

    /** For a cutoff that something else moves. */
    Sample lowpass (Sample input, float movingCoefficient) { return onePoleStep (state, input, movingCoefficient); }

    /** As lowpass, for a time or another setting that must end exactly on its input (glideStep). */
    Sample glide (Sample input) { return glideStep (state, input, coefficient); }

    /** True when glide would leave the state exactly as it is with this input, now and from here on. */
    bool restsAt (Sample input) const requires std::floating_point<Sample>
    {
        Sample stepped = state;
        glideStep (stepped, input, coefficient);
        return stepped == state;
    }

private:
    Sample state {};
    Sample coefficient {};
    float samplePeriod = 1.0f / defaultSampleRate;
    float cutoffHz = 0.0f;
};

/** A stereo high cut. */
struct OnePoleLowpass : OnePole<Stereo>
{
    explicit OnePoleLowpass (float initialCutoffHz = 18000.0f) : OnePole (initialCutoffHz) {}
    Stereo process (Stereo input) { return lowpass (input); }
};

/** A stereo low cut. */
struct OnePoleHighpass : OnePole<Stereo>
{
    using OnePole::OnePole;
    Stereo process (Stereo input) { return highpass (input); }
};

/** Runs a block through a low cut and then a high cut. */
inline void applyCuts (StereoBlock block, OnePoleHighpass& lowCut, OnePoleLowpass& highCut)
{
    auto low = lowCut;
    auto high = highCut;

    for (int i = 0; i < block.numSamples; ++i)
        block.setFrame (i, high.process (low.process (block.frame (i))));

    lowCut = low;
    highCut = high;
}

using FxLib_OnePoleTpt = OnePole<float>;
} // namespace marvolen

/*
 * Writes the input to a ring per channel and reads it back at moving delays, whose steady growth
 * or shrinkage changes the pitch. The knobs fill the settings, aimVoices turns these into a sweep
 * frequency for each voice, and processFx steps the ramps towards them once a block. A frame then
 * goes from phases to delays, interpolated taps and window gains in four lanes: two left taps,
 * then two right.
 */
#include "fx/pitch/PitchShifterProc.h"

#include <emmintrin.h>

namespace marvolen
{
namespace
{
constexpr float nominalRate = 44100.0f;
constexpr int sweepLength = 2205;

/** At this many sweeps a second the delay shrinks by one sample each sample, which adds 1 to the pitch ratio. */
constexpr float sweepHzPerRatio = -nominalRate / sweepLength;

constexpr int windowLength = 1024;

/** Flat over the middle half, with raised-cosine flanks. */
const auto windowTable = []
{
    std::array<float, windowLength + 1> table {};

    for (std::size_t i = 0; i < windowLength; ++i)
    {
        // x goes from 0 at the first entry to 4 at entry 1023, so a quarter of the table spans 1.
        // The argument of the cosine rises from -1 to 0 along the first flank and from 0 to 1
        // along the last, which gives gains from 0 to 1 and back.
        const double x = 2.0 * static_cast<double> (i) / 511.5;
        const double pastFlatTop = i < windowLength / 4 ? x - 1.0 : i < 3 * windowLength / 4 ? 0.0 : x - 3.0;
        table[i] = static_cast<float> ((std::cos (pastFlatTop * 3.1415) + 1.0) * 0.5);
    }

    return table;
}();

Lanes window (Lanes phases)
{
    const Lanes position = phases * static_cast<float> (windowLength);
    const IntLanes index = toInts (position);
    const Lanes fraction = position - toFloats (index);
    const auto entries = [table = windowTable.data()] (IntLanes at) {
        return Lanes { table[at[0]], table[at[1]], table[at[2]], table[at[3]] };
    };

    // The last step leads back to the first entry, which is not quite 0; the end itself, entry 1024, is.
    return (1.0f - fraction) * entries (index) + fraction * entries ((index + 1) & (windowLength - 1));
}

/** The taps' states take their offset against denormals in double precision, and are then stored as floats. */
inline Lanes withDoubleOffset (Lanes value)
{
    const __m128d offset = _mm_set1_pd (1.0e-25);
    const __m128d low = _mm_add_pd (_mm_cvtps_pd (value), offset);
    // The conversion takes only the two low lanes, so the upper pair is moved down first.
    const __m128d high = _mm_add_pd (_mm_cvtps_pd (_mm_movehl_ps (value, value)), offset);
    return _mm_movelh_ps (_mm_cvtpd_ps (low), _mm_cvtpd_ps (high));
}

/** Two samples of the left ring, then two of the right. Both ends of the sweep wrap around the ring. */
inline Lanes readAround (const DelayRing& left, const DelayRing& right, IntLanes delays)
{
    // A phase of 0 asks for delays 0 and 1, and reads 2205 and 1; a phase of 1 asks for 2205 and
    // 2206, and reads the same two.
    const IntLanes wrapped = delays < 1 ? delays + sweepLength : delays > sweepLength ? delays - sweepLength : delays;
    return Lanes { left.read (wrapped[0]), left.read (wrapped[1]), right.read (wrapped[2]), right.read (wrapped[3]) };
}
} // namespace

void ZuFxLib_PitchShifterProc::FxLib_DualPhasor::setFrequency (float hz)
{
    forwards = hz >= 0.0f;
    phasor.setFrequency (magnitude (hz), nominalRate);
}

inline Stereo ZuFxLib_PitchShifterProc::FxLib_DualPhasor::next()
{
    const Stereo phases = phasor.next();
    // At a negative frequency the delays shrink, and the pitch rises.
    return forwards ? phases : 1.0f - phases;
}

ZuFxLib_PitchShifterProc::ZuFxLib_PitchShifterProc()
{
    leftRing.resize (sweepLength);
    rightRing.resize (sweepLength);
    reset();
}

void ZuFxLib_PitchShifterProc::sampleRateChanged()
{
    leftSweepHz.prepare (nominalRate, gainRampSeconds);
    rightSweepHz.prepare (nominalRate, gainRampSeconds);
    output.setSampleRate (nominalRate);
}

void ZuFxLib_PitchShifterProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: settings.shift = clip (amountCurve (value), 0.001f, 1.0f); return aimVoices();
        // At 0 the factor is exactly 1, which makes processFx use the left voice for both
        // channels.
        case FxControl::knob2: settings.rightFactor = 1.0f + (1.3f - 1.0f) * value; return aimVoices();
        case FxControl::knob3: return output.setGainKnob (value);
        case FxControl::knob4: return output.setDryWet (value);
        case FxControl::button1: settings.detune = isOn (value); return aimVoices();
        case FxControl::button2: settings.down = isOn (value); return aimVoices();
        default: return;
    }
}

void ZuFxLib_PitchShifterProc::aimVoices()
{
    const auto sweepHz = [this] (float shift, float highestDetunedRatio)
    {
        const float highestRatio = settings.detune ? highestDetunedRatio : 2.0f;
        const float lowestRatio = settings.detune ? 0.9f : 0.5f;
        // With shift at 1 and detune off, up gives a ratio of 2 and -20 sweeps a second, down
        // gives 0.5 and 10. The right voice's shift can reach 1.3, so its ratio can go as far as
        // 0.35 or 2.3.
        const float ratio = 1.0f + shift * ((settings.down ? lowestRatio : highestRatio) - 1.0f);
        return (ratio - 1.0f) * sweepHzPerRatio;
    };

    leftSweepHz.setTarget (sweepHz (settings.shift, 1.07f));
    rightSweepHz.setTarget (sweepHz (settings.rightFactor * settings.shift, 1.05f));
}

void ZuFxLib_PitchShifterProc::reset()
{
    settings = {};
    leftVoice = rightVoice = {};
    clearNow();
    // The output is replaced before sampleRateChanged, which gives the new one its rate. aimVoices
    // needs the settings cleared above, and has to set its targets before the glides are ended.
    output = DryWetOutput (DryWetOutput::fadingIn);
    aimVoices();
    sampleRateChanged(); // ends the glides
}

void ZuFxLib_PitchShifterProc::clearNow()
{
    leftRing.clear();
    rightRing.clear();
    tapStates = Lanes {};
}

void ZuFxLib_PitchShifterProc::processFx (StereoBlock block)
{
    const bool twoVoices = settings.rightFactor != 1.0f;
    auto left = leftVoice;
    auto right = rightVoice;
    auto states = tapStates;
    left.setFrequency (leftSweepHz.next());
    right.setFrequency (rightSweepHz.next());

    const auto wetFrame = [&] (Stereo input)
    {
        const Stereo leftPhases = left.next();
        const Lanes phases = _mm_movelh_ps (leftPhases, twoVoices ? right.next() : leftPhases);
        const Lanes delays = phases * static_cast<float> (sweepLength);
        const IntLanes whole = toInts (delays);

        // First-order allpass interpolation: a delay of 10.25 gives 0.75, so the tap is 0.75 times
        // the sample at 10, plus the one at 11, less 0.75 times the last tap.
        const Lanes coefficient = 1.0f - (delays - toFloats (whole));
        const Lanes taps = coefficient * readAround (leftRing, rightRing, whole)
                           + readAround (leftRing, rightRing, whole + 1) - coefficient * states;
        states = withDoubleOffset (taps);
        leftRing.write (input[0]);
        rightRing.write (input[1]);

        // The window acts after the states are kept, so the recursion sees the unfaded taps. When
        // one tap jumps at the end of the sweep, the other is halfway, where its gain is 1.
        const Lanes faded = taps * window (phases);
        return Stereo { faded[0] + faded[1], faded[2] + faded[3] };
    };

    output.process (block, wetFrame);
    leftVoice = left;
    rightVoice = right;
    tapStates = states;
}
} // namespace marvolen

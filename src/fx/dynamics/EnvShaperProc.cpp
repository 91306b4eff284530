#include "fx/dynamics/EnvShaperProc.h"

namespace marvolen
{
namespace
{
constexpr float neutral = 0.5f;
constexpr float silentEnvelope = 1.0e-10f;

/** What is added or taken away has passed a gentle low-pass with this coefficient. */
constexpr float toneCoefficient = 1.8f * 0.48f + 0.1f;

/** A rational curve close to tanh. */
Stereo saturate (Stereo input)
{
    // The curve is at its limit long before this, and its fourth power would overflow on large input.
    const Stereo x = clip (input, -1.0e8f, 1.0e8f);
    const Stereo a = magnitude (x);
    const Stereo x2 = x * x;
    return x * ((0.8785525f * a + 0.9403502f) * x2 + 2.4235096f * a + 2.3956318f)
           / (a * (0.87663496f * a + 1.0f) * (x2 + 2.363658f) + 2.3971026f);
}
} // namespace

ZuFxLib_EnvShaperProc::ZuFxLib_EnvShaperProc()
{
    reset();
}

void ZuFxLib_EnvShaperProc::sampleRateChanged()
{
    output.setSampleRate (getSampleRate());
}

void ZuFxLib_EnvShaperProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: attack.knob = value; return updateFollowers();
        case FxControl::knob2: sustain.knob = value; return updateFollowers();
        case FxControl::knob3: return output.setGainKnob (value);
        case FxControl::knob4: return output.setDryWet (value);
        case FxControl::button2: attack.cuts = isOn (value); return updateFollowers();
        case FxControl::button3: sustain.cuts = isOn (value); return updateFollowers();
        default: return;
    }
}

void ZuFxLib_EnvShaperProc::updateFollowers()
{
    const float a = neutral + (attack.cuts ? -0.495f : 0.5f) * attack.knob;
    const float s = neutral + (sustain.cuts ? -0.4f : 0.5f) * sustain.knob;

    // Speeds as powers of ten. In each pair one follower keeps the neutral speed, and the knob moves the other.
    const Lanes rises { a > neutral ? -1.5f : 5.0f * a - 4.0f, a > neutral ? 1.0f - 5.0f * a : -1.5f, -1.4f, -1.4f };
    const Lanes falls { -3.4f, -3.4f, s > neutral ? -4.5f : -3.15f - 2.7f * s, s > neutral ? 2.7f * s - 5.85f : -4.5f };

    for (int i = 0; i < 4; ++i)
    {
        riseCoefficients[i] = std::pow (10.0f, rises[i]);
        fallFactors[i] = 1.0f - std::pow (10.0f, falls[i]);
    }
}

void ZuFxLib_EnvShaperProc::reset()
{
    attack = sustain = {};
    clearNow();
    updateFollowers();
    output.reset (1.0f);
}

void ZuFxLib_EnvShaperProc::clearNow()
{
    envelopeState = toneState = Lanes {};
}

void ZuFxLib_EnvShaperProc::processFx (StereoBlock block)
{
    auto envelopes = envelopeState;
    auto tone = toneState;

    const auto wetFrame = [&] (Stereo input)
    {
        const Lanes level = allLanes (magnitude (input[0] + input[1]));
        envelopes = level > envelopes ? envelopes + (level - envelopes) * riseCoefficients : envelopes * fallFactors;
        tone = toneCoefficient * input + (1.0f - toneCoefficient) * tone;

        const float emphasis = (envelopes[0] - envelopes[1]) + (envelopes[2] - envelopes[3]);
        return saturate (emphasis * tone + input);
    };

    output.process (block, wetFrame);

    const bool silent = envelopes[0] < silentEnvelope;
    envelopeState = silent ? Lanes {} : envelopes;
    toneState = silent ? Stereo {} : tone;
}
} // namespace marvolen

#pragma once

#include "dsp/OnePole.h"

#include <cmath>

namespace marvolen
{
/** The ping-pong's band-pass: a trapezoidal state-variable filter with a centre frequency for each side. */
class FxLib_Svf
{
public:
    /** From 0 to 1. */
    explicit FxLib_Svf (float resonance) : damping (1.0f / (7.1f * std::pow (resonance, 1.5f) + 1.0f)) {}

    void setCutoff (Stereo hz, float sampleRate)
    {
        g = tanApprox (clip (hz, lowestHz, 0.5f * sampleRate) * 6.283184f * (1.0f / sampleRate) * 0.5f);
        h = 1.0f / (1.0f + g * (g + damping));
    }

    /** Forgets the signal, and keeps the tuning. */
    void clear() { s1 = s2 = Stereo {}; }

    Stereo bandpass (Stereo input)
    {
        const Stereo high = (input - (g + damping) * s1 - s2) * h;
        const Stereo band = g * high + s1;
        s1 = snapToZero (2.0f * g * high + s1);
        s2 = snapToZero (s2 + 2.0f * g * band);
        return band;
    }

private:
    static constexpr float lowestHz = 30.0f;

    static Stereo snapToZero (Stereo state) { return magnitude (state) > 1.0e-8f ? state : Stereo {}; }

    Stereo g {}, h {}, s1 {}, s2 {};
    float damping;
};
} // namespace marvolen

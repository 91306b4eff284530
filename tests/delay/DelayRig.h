#pragma once

#include "delay/DelayModeBase.h"
#include "support/Signals.h"

#include <memory>

namespace marvolen::test
{
using enum Marvolen_DelayModeBase::Parameter;
inline constexpr int lineB = Marvolen_DelayModeBase::lineB;

using Settings = std::vector<std::pair<int, float>>;

/** When an echo comes, and how large it is against what went in. */
struct Echo
{
    double seconds, gain;
};

using Echoes = std::vector<Echo>;

/** A delay mode with its settings made and its glides at rest. */
class DelayRig
{
public:
    struct Setup
    {
        float rate = 48000.0f;
        bool settingsFirst = true;
        SteadyModulation modulation {};
    };

    DelayRig (std::unique_ptr<Marvolen_DelayModeBase> unitToPlay, const Settings& settings, Setup setupToUse);

    void set (const Settings& settings);
    int samples (double seconds) const { return static_cast<int> (seconds * setup.rate); }
    Audio play (Audio input);
    Audio wait (double seconds) { return play (silence (samples (seconds))); }
    void settle();

    /** Plays a short, quiet blip and expects exactly these echoes within the time. */
    void expectEchoes (double seconds, const Echoes& left, const Echoes& right, float leftInput = 1.0f,
                       float rightInput = 1.0f);

    std::unique_ptr<Marvolen_DelayModeBase> unit;
    Setup setup;
};

template <typename Unit>
DelayRig rig (const Settings& settings, DelayRig::Setup setup = {})
{
    return { std::make_unique<Unit>(), settings, std::move (setup) };
}

/** The position of a feedback knob that gives this amount. */
float feedbackKnob (double amount, double maximum = 1.1);
} // namespace marvolen::test

#pragma once

#include <optional>

namespace marvolen
{
/** What the displays of one modulation slot show after a block. */
struct ModulatorReadout
{
    float lfoPhase = 0.0f;
    float lfoOutput = 0.0f;
    int stepSeqStep = 0;
    int gridSeqStep = 0;

    /** The block's highest level, if the envelope follower ran. */
    std::optional<float> followerLevel;
};
} // namespace marvolen

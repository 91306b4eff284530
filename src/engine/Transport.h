#pragma once

#include <cmath>
#include <optional>

namespace marvolen
{
/** What the host reports at the start of a block, unchecked. The default is a host that reports nothing. */
struct Transport
{
    std::optional<double> bpm;
    std::optional<double> ppqPosition;
    bool isPlaying = false;

    /** None unless it is finite and above 0. */
    std::optional<float> usableTempo() const
    {
        const auto tempo = static_cast<float> (bpm.value_or (0.0));
        return std::isfinite (tempo) && tempo > 0.0f ? std::optional (tempo) : std::nullopt;
    }

    /** The song position in quarter notes; none unless the song plays at a usable tempo and a finite position. */
    std::optional<float> playingPosition() const
    {
        if (! isPlaying || ! ppqPosition || ! usableTempo())
            return std::nullopt;

        const auto position = static_cast<float> (*ppqPosition);
        return std::isfinite (position) ? std::optional (position) : std::nullopt;
    }
};
} // namespace marvolen

#pragma once

#include "params/ParamId.h"

#include <vector>

namespace marvolen::test
{
/** Plain parameter values, in the order in which they are set. */
using Settings = std::vector<std::pair<ParamId, float>>;

inline Settings operator+ (Settings first, const Settings& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}

inline Settings defaultSettings()
{
    Settings settings;

    for (const auto id : allParamIds)
        settings.emplace_back (id, ParamTable::getDefault (id));

    return settings;
}

/** For the engine or one of its stages. */
template <typename Receiver>
void send (const Settings& settings, Receiver& receiver)
{
    for (const auto& [id, value] : settings)
        receiver.parameterChanged (id, value);
}
} // namespace marvolen::test

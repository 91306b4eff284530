#include "core/UndoHistory.h"

#include <utility>

namespace marvolen
{
void UndoHistory::closeStep (const ParameterValues& current)
{
    ParameterChanges wayBack;

    for (const auto id : allParamIds)
        if (current[id] != recorded[id])
            wayBack.push_back ({ id, std::exchange (recorded[id], current[id]) });

    if (wayBack.empty())
        return;

    redoSteps.clear();
    undoSteps.push_back (std::move (wayBack));

    if (undoSteps.size() > maxSteps)
        undoSteps.pop_front();
}

ParameterChanges UndoHistory::takeStep (Steps& from, Steps& to)
{
    if (from.empty())
        return {};

    auto step = std::move (from.back());
    from.pop_back();
    auto& wayBack = to.emplace_back();

    for (const auto [id, value] : step)
        wayBack.push_back ({ id, std::exchange (recorded[id], value) });

    return step;
}
} // namespace marvolen

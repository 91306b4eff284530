#pragma once

#include "params/ParamId.h"

#include <vector>

// Outside the engine, values are normalised: 0 to 1, the plain value divided by the parameter's range end.
namespace marvolen
{
constexpr float normalise (ParamId id, float plainValue)
{
    return plainValue / ParamTable::get (id).rangeEnd;
}

constexpr float normalisedDefault (ParamId id)
{
    return normalise (id, ParamTable::getDefault (id));
}

/** Brings a value from outside into 0 to 1. NaN gives 0. */
constexpr float clampNormalised (double value)
{
    return value > 0.0 ? static_cast<float> (std::min (value, 1.0)) : 0.0f;
}

/** One normalised value for every parameter. */
class ParameterValues
{
public:
    template <typename ValueOf>
    static ParameterValues from (ValueOf&& valueOf)
    {
        ParameterValues result;

        for (const auto id : allParamIds)
            result[id] = valueOf (id);

        return result;
    }

    static ParameterValues defaults() { return from (normalisedDefault); }

    float& operator[] (ParamId id) { return values[static_cast<std::size_t> (id)]; }
    float operator[] (ParamId id) const { return values[static_cast<std::size_t> (id)]; }
    bool operator== (const ParameterValues&) const = default;

private:
    std::array<float, numParameters> values {};
};

struct ParameterChange
{
    ParamId id;
    float normalisedValue;
};

using ParameterChanges = std::vector<ParameterChange>;

inline ParameterChanges changesTo (const ParameterValues& values)
{
    ParameterChanges changes;

    for (const auto id : allParamIds)
        changes.push_back ({ id, values[id] });

    return changes;
}
} // namespace marvolen

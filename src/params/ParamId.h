#pragma once

#include "params/ParamTable.h"

#include <algorithm>
#include <stdexcept>

namespace marvolen
{
/** A parameter's place in the table. Write one as "input_level"_id, which also serves as a case label. */
enum class ParamId : int
{
};

constexpr int indexOf (ParamId id)
{
    return static_cast<int> (id);
}

/** Steps through numbered neighbours: "mtap_tap1"_id + 2 is "mtap_tap3"_id. */
constexpr ParamId operator+ (ParamId id, int offset)
{
    return ParamId { indexOf (id) + offset };
}

constexpr int operator- (ParamId id, ParamId first)
{
    return indexOf (id) - indexOf (first);
}

/** Both ends count as inside. */
constexpr bool isBetween (ParamId id, ParamId first, ParamId last)
{
    return first <= id && id <= last;
}

inline constexpr auto allParamIds = []
{
    std::array<ParamId, numParameters> ids {};
    for (int index = 0; auto& id : ids)
        id = ParamId { index++ };
    return ids;
}();

namespace ParamTable
{
constexpr const ParamDefinition& get (ParamId id)
{
    return definitions[static_cast<std::size_t> (id)];
}

constexpr std::string_view getId (ParamId id)
{
    return get (id).id;
}

constexpr float getDefault (ParamId id)
{
    return get (id).defaultValue;
}

/** Does not compile for an ID that is not in the table. A '#' in the pattern stands for slotDigit. */
consteval ParamId find (std::string_view pattern, char slotDigit = '#')
{
    const auto matches = [slotDigit] (char wanted, char found)
    { return found == (wanted == '#' ? slotDigit : wanted); };

    for (const auto id : allParamIds)
        if (const auto text = getId (id);
            text.size() == pattern.size() && std::equal (pattern.begin(), pattern.end(), text.begin(), matches))
            return id;

    throw std::invalid_argument ("no such parameter");
}
} // namespace ParamTable

consteval ParamId operator""_id (const char* text, std::size_t length)
{
    return ParamTable::find ({ text, length });
}

/** The same parameter of slot (or line) 1 and 2: "fxslot#_onoff"_ids[1] is "fxslot2_onoff"_id. */
consteval std::array<ParamId, 2> operator""_ids (const char* text, std::size_t length)
{
    return { ParamTable::find ({ text, length }, '1'), ParamTable::find ({ text, length }, '2') };
}
} // namespace marvolen

#pragma once

#include "params/ParamId.h"

#include <atomic>
#include <bit>
#include <cstdint>

namespace marvolen
{
/** Where parameter changes cross to the audio thread. Any number of threads post, one collects, and none waits. */
class ParameterMailbox
{
public:
    /** Replaces a value of the same parameter that has not been collected yet. */
    void post (ParamId id, float value)
    {
        const auto index = static_cast<std::size_t> (id);

        values[index] = value;
        marks[index / marksPerWord] |= 1u << (index % marksPerWord);
        hasMail = true;
    }

    /** Calls receive (ParamId, float) for what was posted since the last call, in parameter order. */
    template <typename Receiver>
    void collect (Receiver&& receive)
    {
        if (! hasMail)
            return;

        hasMail = false;

        for (std::size_t word = 0; word < marks.size(); ++word)
        {
            for (auto marked = marks[word].exchange (0); marked != 0; marked &= marked - 1)
            {
                const auto index = word * marksPerWord + static_cast<std::size_t> (std::countr_zero (marked));
                receive (allParamIds[index], values[index].load());
            }
        }
    }

private:
    static constexpr std::size_t marksPerWord = 32;

    std::atomic<bool> hasMail { false };
    std::array<std::atomic<std::uint32_t>, (numParameters + marksPerWord - 1) / marksPerWord> marks {};
    std::array<std::atomic<float>, numParameters> values {};
};
} // namespace marvolen

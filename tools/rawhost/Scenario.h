#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace marvolen::rawhost
{
/** A way of driving the plug-in, by the name that the command line gives it. The words after the name are its
    function's parameters, in order: text (a path, a name), a whole number (a count, an index, a size), and last, a
    list that takes the words left. */
struct Scenario
{
    std::string_view name;
    std::string_view usage; // the words after the name
    std::size_t leastWords;
    void (*run) (std::span<const std::string> words);
};

namespace words
{
template <typename>
struct Word;

template <>
struct Word<std::string>
{
    static constexpr std::size_t count = 1;
    static std::string take (std::span<const std::string> words, std::size_t& next) { return words[next++]; }
};

template <>
struct Word<int>
{
    static constexpr std::size_t count = 1;
    static int take (std::span<const std::string> words, std::size_t& next) { return std::stoi (words[next++]); }
};

template <>
struct Word<std::vector<std::string>>
{
    static constexpr std::size_t count = 0;

    static std::vector<std::string> take (std::span<const std::string> words, std::size_t& next)
    {
        const auto rest = words.subspan (next);
        next = words.size();
        return { rest.begin(), rest.end() };
    }
};

template <auto>
struct Bound;

template <typename... Parameters, void (*function) (Parameters...)>
struct Bound<function>
{
    static constexpr std::size_t leastWords = (Word<std::remove_cvref_t<Parameters>>::count + ... + 0);

    static void run (std::span<const std::string> words)
    {
        std::size_t next = 0;
        // Braces take the words in order, as a call's arguments would not.
        const std::tuple<std::remove_cvref_t<Parameters>...> arguments { Word<std::remove_cvref_t<Parameters>>::take (
            words, next)... };
        std::apply (function, arguments);
    }
};
} // namespace words

/** The row of a table of scenarios for this function. */
template <auto function>
constexpr Scenario scenario (std::string_view name, std::string_view usage)
{
    return { name, usage, words::Bound<function>::leastWords, words::Bound<function>::run };
}

// The tables, one a theme, each in the file of its scenarios.
extern const std::span<const Scenario> lifeAndAnswers, threadsAndRaces, heldUpByTheHost, buffersSizesAndPointers,
    editorScenarios;
} // namespace marvolen::rawhost

#include "core/XmlChecker.h"

#include <charconv>
#include <string_view>

namespace marvolen
{
namespace
{
constexpr int maxDepth = 32;
constexpr unsigned lastCodePoint = 0x10ffff;
constexpr std::string_view whitespace = " \t\r\n";
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-:.";

/** Whether this is what may stand between '&' and ';'. */
bool isReference (std::string_view name)
{
    if (! name.starts_with ('#'))
        return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";

    constexpr std::size_t maxDigits = 8;
    const bool isHex = name.starts_with ("#x");
    const auto digits = name.substr (isHex ? 2 : 1);
    const auto* end = digits.data() + digits.size();
    unsigned code = 0;

    return digits.size() <= maxDigits && std::from_chars (digits.data(), end, code, isHex ? 16 : 10).ptr == end
           && code > 0 && code <= lastCodePoint;
}

/** Each rule consumes what it matches, and returns whether that was well-formed. */
class Checker
{
public:
    explicit Checker (std::string_view text) : rest (text) {}

    bool document() { return filler() && element (1) && filler() && rest.empty(); }

private:
    /** The declaration, comments and blanks around the root. */
    bool filler()
    {
        for (;;)
        {
            takeAll (whitespace);

            if (! rest.starts_with ("<?") && ! rest.starts_with ("<!--"))
                return true;

            if (! (take ("<?") ? skipPast ("?>") : comment()))
                return false;
        }
    }

    bool element (int depth)
    {
        if (depth > maxDepth || ! take ("<"))
            return false;

        const auto tag = takeAll (nameCharacters);

        if (tag.empty() || ! attributes())
            return false;

        return take ("/>") || (take (">") && content (depth) && takeAll (nameCharacters) == tag && takeSpaced (">"));
    }

    bool attributes()
    {
        while (! takeAll (whitespace).empty() && ! takeAll (nameCharacters).empty())
            if (! takeSpaced ("=") || ! quotedValue())
                return false;

        return true;
    }

    bool quotedValue()
    {
        takeAll (whitespace);
        const auto quote = rest.substr (0, 1);
        return (take ("\"") || take ("'")) && textUpTo (quote) && take (quote);
    }

    /** Ends after the "</" of the closing tag. */
    bool content (int depth)
    {
        while (textUpTo ("<"))
        {
            if (take ("</"))
                return true;

            if (! (rest.starts_with ("<!--") ? comment() : element (depth + 1)))
                break;
        }

        return false;
    }

    bool comment() { return take ("<!--") && skipPast ("-->"); }

    bool textUpTo (std::string_view delimiter)
    {
        while (! rest.empty() && ! rest.starts_with (delimiter))
        {
            if (! take ("&"))
                rest.remove_prefix (1);
            else if (! isReference (rest.substr (0, rest.find (';'))) || ! skipPast (";"))
                return false;
        }

        return ! rest.empty();
    }

    bool take (std::string_view token) { return rest.starts_with (token) && skipPast (token); }

    bool takeSpaced (std::string_view token)
    {
        takeAll (whitespace);
        return take (token);
    }

    std::string_view takeAll (std::string_view characters)
    {
        const auto run = rest.substr (0, rest.find_first_not_of (characters));
        rest.remove_prefix (run.size());
        return run;
    }

    bool skipPast (std::string_view token)
    {
        const auto position = rest.find (token);

        if (position == std::string_view::npos)
            return false;

        rest.remove_prefix (position + token.size());
        return true;
    }

    std::string_view rest;
};
} // namespace

bool isPlainWellFormedXml (const juce::String& text)
{
    // Decoded as the parser will decode it, so that an overlong UTF-8 sequence hides no markup.
    // Beyond ASCII there is none, and one placeholder serves for all characters.
    std::string ascii;

    for (auto position = text.getCharPointer(); ! position.isEmpty();)
    {
        const auto character = position.getAndAdvance();

        if (character == 0)
            return false;

        ascii += character < 128 ? static_cast<char> (character) : '*';
    }

    return Checker (ascii).document();
}
} // namespace marvolen

/*
 * Damages a string of bytes at random, so that a loader can be fed input it does not expect.
 * mutate runs one to four rounds of mutateOnce, and each round works on the result of the one
 * before, so damage can pile up in one place. A round draws one of eleven cases, then the places
 * and replacements for it. All the randomness comes from the caller's Dice, so a mutation also
 * moves on the sequence that the caller draws from next.
 */
#include "abuse/Mutations.h"

#include <array>

namespace marvolen::test
{
namespace
{
using namespace std::string_literals;

// Some entries are broken by themselves, such as an unfinished comment or reference. Others are
// well formed and do damage through where they land. The entity e is declared by one entry and
// used by another, so both must be drawn for the same input before a parser could expand it.
const std::array markup { "<"s,
                          ">"s,
                          "/>"s,
                          "</MARVOLEN>"s,
                          "<MARVOLEN>"s,
                          "<snapshot>"s,
                          "<snap_a/>"s,
                          "<snap_b output_wet='2'/>"s,
                          "&amp;"s,
                          "&#0;"s,
                          "&#x110000;"s,
                          "&#xD800;"s,
                          "&#99999999999;"s,
                          "&#"s,
                          "&bogus;"s,
                          "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"s,
                          "&e;"s,
                          "<![CDATA["s,
                          "]]>"s,
                          "<?xml version='1.0'?>"s,
                          "<?pi"s,
                          "<!--"s,
                          "-->"s,
                          "\""s,
                          "'"s,
                          "="s,
                          " a=\"1\""s,
                          " output_wet=\"nan\""s,
                          " snapshot_index=\"-2147483648\""s,
                          " pluginVersion=\"99999999999999999999\""s,
                          "\xef\xbb\xbf"s,
                          "\xff\xfe"s,
                          "\xc0\x80"s,
                          "\xed\xa0\x80"s,
                          "\xf4\x90\x80\x80"s,
                          std::string (1, '\0'),
                          "\n"s,
                          "\t"s };

// Replacements for a number in the text. Several sit just past a limit: 2147483648 and -2147483649
// are one outside a 32-bit int, and 4294967296 is one past its unsigned range. The empty entry
// deletes the number and leaves, for example, an attribute with no value.
const std::array numbers { "1e999"s,
                           "-1e-999"s,
                           "nan"s,
                           "-nan"s,
                           "inf"s,
                           "-inf"s,
                           "0x10"s,
                           "1,5"s,
                           "-0"s,
                           "+.5"s,
                           "1e"s,
                           "."s,
                           ""s,
                           "\xd9\xa1"s,
                           "0.5.5"s,
                           "99999999999999999999999"s,
                           "-2147483649"s,
                           "2147483648"s,
                           "4294967296"s,
                           " 7 "s,
                           "1e-45"s,
                           "3.4028235e38"s };

// Each pair is text to find and text to put there. Turning snap_a into snap_b, or the reverse, can
// leave two elements of one name and none of the other.
const std::array<std::pair<std::string, std::string>, 7> names { { { "snap_a"s, "snap_b"s },
                                                                   { "snap_b"s, "snap_a"s },
                                                                   { "MARVOLEN"s, "marvolen"s },
                                                                   { "snapshot"s, "snapshots"s },
                                                                   { "output_"s, "outpu_"s },
                                                                   { "fxslot1"s, "fxslot2"s },
                                                                   { "\""s, "'"s } } };

template <typename Type, std::size_t size>
const Type& anyOf (const std::array<Type, size>& choices, Dice& dice)
{
    return choices[static_cast<std::size_t> (dice.between (0, static_cast<int> (size) - 1))];
}

// The result may equal the size. That is a valid place to insert, cut or start a search, but not
// an index, so code that reads or writes a byte has to wrap it first.
std::size_t positionIn (const std::string& bytes, Dice& dice)
{
    return static_cast<std::size_t> (dice.between (0, static_cast<int> (bytes.size())));
}

/** The start and length of the first run of digits at or after a random place, if there is one. */
std::pair<std::size_t, std::size_t> numberIn (const std::string& bytes, Dice& dice)
{
    // The search can start inside a number: from place 2 in "0.25" it finds "25", and the "0."
    // stays in front of the replacement. A leading minus is not part of the run either, so
    // replacing the 3 of "-3" by "nan" gives "-nan".
    const auto start = bytes.find_first_of ("0123456789", positionIn (bytes, dice));

    if (start == std::string::npos)
        return { bytes.size(), 0 };

    const auto end = bytes.find_first_not_of ("0123456789.e-", start);
    return { start, (end == std::string::npos ? bytes.size() : end) - start };
}

void mutateOnce (std::string& bytes, Dice& dice)
{
    switch (dice.between (0, 10))
    {
        case 0:
            // Wrapping by the size turns the one-past-the-end place into 0: with 5 bytes, a draw
            // of 5 changes byte 0. The test for empty bytes must come first, as the remainder by
            // zero is undefined.
            for (int count = dice.between (1, 8); count > 0 && ! bytes.empty(); --count)
                bytes[positionIn (bytes, dice) % bytes.size()] ^= static_cast<char> (1 << dice.between (0, 7));
            break;
        case 1:
            if (! bytes.empty())
                bytes[positionIn (bytes, dice) % bytes.size()] = static_cast<char> (dice.between (0, 255));
            break;
        case 2: bytes.insert (positionIn (bytes, dice), anyOf (markup, dice)); break;
        case 3:
        {
            const auto start = positionIn (bytes, dice);
            // erase stops at the end of the string, so a count that is too large is fine: from
            // place 7 of 10 bytes, 64 removes 3. The + 1 keeps the range valid when there are no
            // bytes at all.
            bytes.erase (start, static_cast<std::size_t> (dice.chance (0.8)
                                                              ? dice.between (1, 64)
                                                              : dice.between (1, static_cast<int> (bytes.size()) + 1)));
            break;
        }
        case 4:
        {
            // The slice is copied out before the insertion, so it can go back in anywhere, even
            // inside the stretch it came from. One time in ten, 30000 filler characters go in
            // ahead of it.
            const auto start = positionIn (bytes, dice);
            const auto slice = bytes.substr (start, static_cast<std::size_t> (dice.between (1, 400)));
            bytes.insert (positionIn (bytes, dice), dice.chance (0.9) ? slice : std::string (30000, 'x') + slice);
            break;
        }
        // The place is never past the end, so this only cuts the tail off and adds no bytes.
        case 5: bytes.resize (positionIn (bytes, dice)); break;
        // Numbers have two of the eleven cases, so they are drawn twice as often as the other
        // kinds of damage.
        case 6:
        case 7:
            if (const auto [start, length] = numberIn (bytes, dice); length > 0)
                bytes.replace (start, length, anyOf (numbers, dice));
            break;
        case 8:
        {
            // The nest is balanced, so its depth is what tests the parser. The deepest, 10000
            // levels, takes 70000 bytes.
            const auto depth = static_cast<std::size_t> (dice.pick ({ 2, 30, 33, 100, 10000 }));
            std::string nest;

            for (std::size_t level = 0; level < depth; ++level)
                nest += "<a>";

            for (std::size_t level = 0; level < depth; ++level)
                nest += "</a>";

            // Going in just after a '>' usually puts the nest between tags rather than inside one.
            // Without a '>' it goes at the end.
            const auto tagEnd = bytes.find ('>', positionIn (bytes, dice));
            bytes.insert (tagEnd == std::string::npos ? bytes.size() : tagEnd + 1, nest);
            break;
        }
        case 9:
            // After an opening quote the filler lengthens the value, but after a closing one it
            // lands among the attributes.
            if (const auto quote = bytes.find ('"', positionIn (bytes, dice)); quote != std::string::npos)
                bytes.insert (quote + 1, std::string (static_cast<std::size_t> (dice.pick ({ 1000, 100000, 2000000 })),
                                                      dice.pick ({ 'a', '9', ' ' })));
            break;
        default:
        {
            const auto& [from, to] = anyOf (names, dice);

            // Only the first match after the place changes, so an opening tag can lose the closing
            // tag that matched it.
            if (const auto found = bytes.find (from, positionIn (bytes, dice)); found != std::string::npos)
                bytes.replace (found, from.size(), to);
        }
    }
}
} // namespace

std::string mutate (std::string bytes, Dice& dice)
{
    for (int count = dice.between (1, 4); count > 0; --count)
        mutateOnce (bytes, dice);

    return bytes;
}
} // namespace marvolen::test

#include "core/StateFormat.h"

#include "core/Parameter.h"
#include "core/SafeXml.h"

#include <charconv>

namespace marvolen
{
namespace
{
constexpr int chunkMagic = 0x21324356; // "VC2!"
constexpr int chunkHeaderBytes = 8;

/** Before version 1.0.1 these controls ran the other way. */
constexpr int firstVersionWithRisingHighCuts = 1010;
constexpr std::array highCuts { "input_lp"_id, "pm_fbhicut1"_id, "pm_fbhicut2"_id, "delayshared_fblp"_id,
                                "postfilter_hplp_hicut"_id };

/** As "%.20g", but the same in every locale and C library. */
juce::String formatValue (double value)
{
    constexpr int significantDigits = 20;
    std::array<char, 32> text {};
    std::to_chars (text.data(), &text.back(), value, std::chars_format::general, significantDigits);
    return text.data();
}

/** "112" counts as 1120, so that versions of three and four digits compare. One that overflows is the newest. */
int versionNumber (const juce::String& text)
{
    const auto number = std::strtoll (text.toRawUTF8(), nullptr, 10);

    if (! std::in_range<int> (number))
        return std::numeric_limits<int>::max();

    auto version = static_cast<int> (number);

    while (text.startsWithChar ('1') && version < 1000)
        version *= 10;

    return version;
}
} // namespace

bool isState (const juce::XmlElement* xml)
{
    return xml != nullptr && xml->getTagName() == rootTag;
}

double readNumber (const juce::String& text)
{
    // JUCE's parser overflows an int on an exponent of ten digits or more. Six lie far outside a double's range, so
    // cutting a longer exponent to six nines gives the value that it meant: infinity, or zero.
    constexpr std::size_t longestExponent = 6;
    auto utf8 = text.toStdString();

    if (const auto mark = utf8.find_first_of ("eE"); mark != std::string::npos)
    {
        const auto digits =
            mark + 1 < utf8.size() && (utf8[mark + 1] == '+' || utf8[mark + 1] == '-') ? mark + 2 : mark + 1;
        const auto significant = std::min (utf8.find_first_not_of ('0', digits), utf8.size());
        const auto end = std::min (utf8.find_first_not_of ("0123456789", significant), utf8.size());

        if (end - significant > longestExponent)
            utf8.replace (significant, end - significant, longestExponent, '9');
    }

    return juce::String::fromUTF8 (utf8.c_str(), static_cast<int> (utf8.size())).getDoubleValue();
}

void writeParameterValues (const ParameterValues& values, juce::XmlElement& xml)
{
    for (const auto id : allParamIds)
        xml.setAttribute (idString (id), formatValue (values[id]));
}

ParameterValues readParameterValues (const juce::XmlElement& xml)
{
    return ParameterValues::from ([&] (ParamId id)
                                  { return clampNormalised (readNumber (xml.getStringAttribute (idString (id)))); });
}

ParameterValues upgradeValues (ParameterValues values, const juce::String& versionText)
{
    if (versionNumber (versionText) < firstVersionWithRisingHighCuts)
        for (const auto id : highCuts)
            values[id] = 1.0f - values[id];

    return values;
}

juce::MemoryBlock encodeChunk (const juce::XmlElement& state)
{
    const auto text = state.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream chunk;
    chunk.writeInt (chunkMagic);
    chunk.writeInt (static_cast<int> (text.getNumBytesAsUTF8()));
    chunk.writeString (text); // with its terminating zero
    return chunk.getMemoryBlock();
}

std::unique_ptr<juce::XmlElement> decodeChunk (const void* data, int numBytes)
{
    if (data == nullptr || numBytes <= chunkHeaderBytes)
        return nullptr;

    juce::MemoryInputStream header (data, chunkHeaderBytes, false);
    const int magic = header.readInt();
    const int textBytes = std::min (header.readInt(), numBytes - chunkHeaderBytes);

    if (magic != chunkMagic || textBytes <= 0)
        return nullptr;

    return parseXmlSafely ({ static_cast<const char*> (data) + chunkHeaderBytes, static_cast<size_t> (textBytes) });
}
} // namespace marvolen

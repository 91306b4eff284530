/*
 * Finds a typeface in two steps: a table leads from the typeface name to a file name, and a map
 * under that file name keeps the typeface once it is made. Names that share a file therefore share
 * one typeface, as typefaces::bold and typefaces::black do.
 */
#include "gui/lookandfeel/Fonts.h"

#include "gui/lookandfeel/FontFiles.h"

namespace marvolen
{
namespace
{
struct NamedFont
{
    const char* typefaceName;
    // Views of string literals last as long as the program, so they can serve as map keys without
    // a copy.
    std::string_view file;
};

constexpr NamedFont fontTable[] {
    { typefaces::bold, "Roboto-Bold" },
    { typefaces::medium, "Roboto-Medium" },
    { "Robot Medium Italic", "Roboto-MediumItalic" },
    { "Robot Regular", "Roboto-Regular" },
    { "Robot Bold Italic", "Roboto-BoldItalic" },
    { typefaces::black, "Roboto-Bold" },
    { typefaces::sevenSegment, "DSEG7Classic-Bold" },
    { "DSEG14ClassicMini Regular", "DSEG14ClassicMini-Regular" },
    { "Kanit Regular", "Kanit-Regular" },
    { "Kanit Medium", "Kanit-Medium" },
    { "Kanit Bold", "Kanit-Bold" },
    { "Kanit SemiBold", "Kanit-SemiBold" },
    { "Kanit Black", "Kanit-Black" },
    { "Norican", "Norican-Regular" },
    { typefaces::handwriting, "GloriaHallelujah-Regular" },
};

std::string_view fileOf (const juce::String& typefaceName)
{
    for (const auto& font : fontTable)
        if (typefaceName == font.typefaceName)
            return font.file;

    return "Roboto-Medium";
}
} // namespace

juce::Typeface::Ptr EmbeddedTypefaces::find (const juce::String& typefaceName)
{
    const auto file = fileOf (typefaceName);
    // A new file gets a null entry here, and the reference lets the code below fill it in place.
    auto& typeface = typefacesByFile[file];

    if (typeface == nullptr)
    {
        const auto bytes = fontFile (file);
        typeface = juce::Typeface::createSystemTypefaceFor (bytes.data(), bytes.size());
    }

    return typeface;
}
} // namespace marvolen

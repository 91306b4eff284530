#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <string_view>

namespace marvolen
{
/** The typeface names that the drawings ask for. They lead to the embedded fonts while a Looks exists. */
namespace typefaces
{
inline constexpr const char* medium = "Robot Medium";
inline constexpr const char* bold = "Robot Bold";
inline constexpr const char* black = "Robot Black";
inline constexpr const char* sevenSegment = "DSEG7ClassicMini Regular";
inline constexpr const char* handwriting = "Gloria";
} // namespace typefaces

/** The name alone picks the embedded font, so there is no style to give. */
inline juce::Font makeFont (const char* typefaceName, float height)
{
    return { typefaceName, height, juce::Font::plain };
}

/** The typefaces of the embedded font files, each made when it is first asked for. */
class EmbeddedTypefaces
{
public:
    /** Any name without a font of its own, JUCE's default ones included, gets Roboto Medium. */
    juce::Typeface::Ptr find (const juce::String& typefaceName);

private:
    std::map<std::string_view, juce::Typeface::Ptr> typefacesByFile;
};
} // namespace marvolen

#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// The one way in and the one way out for chunks, presets and the settings file.
namespace marvolen
{
/** Null unless the bytes are one complete, well-formed document of modest size and depth, without a DOCTYPE. */
std::unique_ptr<juce::XmlElement> parseXmlSafely (std::string_view bytes);

/** Null if the file cannot be read, or parseXmlSafely rejects it. */
std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file);

/** Whether a write may create the folders that the file goes into. */
enum class MissingFolders
{
    create,
    refuse
};

/** Replaces the file whole or not at all, and says why not.

    A link is followed to the file that it leads to, which is replaced in its place, and created where the link leads
    nowhere. A pipe or a character device is written into as it stands, and is never replaced; a pipe that nobody
    reads is refused at once rather than waited on. A folder, or anything else, is refused and left as it is.
*/
[[nodiscard]] juce::Result replaceFile (const juce::File& file, std::string_view bytes,
                                        MissingFolders missingFolders = MissingFolders::create);

/** The same for XML, as UTF-8 text with a declaration. */
[[nodiscard]] juce::Result writeXmlFile (const juce::File& file, const juce::XmlElement& xml);
} // namespace marvolen

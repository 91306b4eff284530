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

/** Replaces the file whole or not at all, creating missing folders. */
[[nodiscard]] bool replaceFile (const juce::File& file, std::string_view bytes);

/** The same for XML, as UTF-8 text with a declaration. */
[[nodiscard]] bool writeXmlFile (const juce::File& file, const juce::XmlElement& xml);
} // namespace marvolen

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

/** Writes UTF-8 text with a declaration, creating missing folders. The file is replaced whole or not at all. */
[[nodiscard]] bool writeXmlFile (const juce::File& file, const juce::XmlElement& xml);
} // namespace marvolen

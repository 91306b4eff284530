#pragma once

#include "core/ParameterValues.h"
#include "params/Version.h"

#include <juce_core/juce_core.h>

// How values and chunks are spelt. Saved projects and presets rely on every detail.
namespace marvolen
{
/** The root of states, presets and the settings file. */
inline constexpr auto rootTag = "MARVOLEN";

/** Whether an element is a state: its tag is the root tag, in the same case, as XML compares tags. */
bool isState (const juce::XmlElement* xml);

inline constexpr auto currentStateVersion = version::digits;

/** Adds one attribute for each parameter, in the host's order, with up to 20 significant digits. */
void writeParameterValues (const ParameterValues& values, juce::XmlElement& xml);

/** The number that the text begins with, as JUCE reads it, and 0 if it begins with none. Exponents of any length
    are safe, unlike in JUCE's own parser. */
double readNumber (const juce::String& text);

/** A value that is missing or not a number reads as 0; the others are clamped to 0 to 1. */
ParameterValues readParameterValues (const juce::XmlElement& xml);

/** Converts values that were saved by the given version to what they mean today. */
ParameterValues upgradeValues (ParameterValues values, const juce::String& versionText);

/** JUCE's binary wrapping of XML, but without an XML declaration. */
juce::MemoryBlock encodeChunk (const juce::XmlElement& state);

/** Null unless the data is a chunk whose text parseXmlSafely accepts. */
std::unique_ptr<juce::XmlElement> decodeChunk (const void* data, int numBytes);
} // namespace marvolen

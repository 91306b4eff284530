#include "core/SafeXml.h"

#include "core/XmlChecker.h"

#include <filesystem>

namespace marvolen
{
namespace
{
/** Some forty times the size of a state. */
constexpr std::size_t maxDocumentBytes = 1 << 20;

bool writeNewFile (const juce::File& file, std::string_view bytes)
{
    if (juce::FileOutputStream stream (file); stream.openedOk())
    {
        stream.write (bytes.data(), bytes.size());
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // A write that a full disk cuts short sets no error.
    return std::cmp_equal (file.getSize(), bytes.size());
}

/** Atomic, unlike JUCE's moves, which may delete the target first or fall back on copying. */
bool renameOver (const juce::File& source, const juce::File& target)
{
    const auto pathOf = [] (const juce::File& file)
    {
        const auto utf8 = file.getFullPathName().toStdString();
        return std::filesystem::path (std::u8string (utf8.begin(), utf8.end()));
    };

    std::error_code error;
    std::filesystem::rename (pathOf (source), pathOf (target), error);
    return ! error;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseXmlSafely (std::string_view bytes)
{
    if (bytes.size() > maxDocumentBytes)
        return nullptr;

    // The decoder looks for a terminator, which the host's data need not have.
    const std::string terminated (bytes);
    const auto text = juce::String::createStringFromData (terminated.c_str(), static_cast<int> (terminated.size()));
    return isPlainWellFormedXml (text) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // Pipes and devices have no size, and reading one might never end.
    if (const auto size = file.getSize(); size <= 0 || std::cmp_greater (size, maxDocumentBytes))
        return nullptr;

    if (! file.loadFileAsData (bytes))
        return nullptr;

    return parseXmlSafely ({ bytes.begin(), bytes.getSize() });
}

bool replaceFile (const juce::File& file, std::string_view bytes)
{
    if (file == juce::File() || file.getParentDirectory().createDirectory().failed() || ! file.hasWriteAccess())
        return false;

    const juce::TemporaryFile draft (file, juce::TemporaryFile::useHiddenFile);
    return writeNewFile (draft.getFile(), bytes) && renameOver (draft.getFile(), file);
}

bool writeXmlFile (const juce::File& file, const juce::XmlElement& xml)
{
    return replaceFile (file, xml.toString().toRawUTF8());
}
} // namespace marvolen

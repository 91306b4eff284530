#include "core/SafeXml.h"

#include "core/XmlChecker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#if JUCE_WINDOWS
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marvolen
{
namespace
{
/** Some forty times the size of a state. */
constexpr std::size_t maxDocumentBytes = 1 << 20;

namespace fs = std::filesystem;

/** The kernel's own limit on the links that one path may pass through. */
constexpr int maxLinks = 40;

fs::path pathOf (const juce::File& file)
{
    const auto utf8 = file.getFullPathName().toStdString();
    return fs::path (std::u8string (utf8.begin(), utf8.end()));
}

juce::File fileOf (const fs::path& path)
{
    const auto utf8 = path.u8string();
    return juce::File (
        juce::String::fromUTF8 (reinterpret_cast<const char*> (utf8.data()), static_cast<int> (utf8.size())));
}

/** Where writing to the path would land: each link is followed, as opening the path would. Empty for a circle. */
std::optional<fs::path> followLinks (fs::path path)
{
    for (int links = 0; links <= maxLinks; ++links)
    {
        std::error_code error;

        if (! fs::is_symlink (fs::symlink_status (path, error)))
            return path;

        // A relative target is relative to the link's folder, and an absolute one replaces the whole path.
        path = path.parent_path() / fs::read_symlink (path, error);

        if (error)
            return std::nullopt;
    }

    return std::nullopt;
}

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
    std::error_code error;
    fs::rename (pathOf (source), pathOf (target), error);
    return ! error;
}

/** A draft beside the file, renamed over it, so that the file is never seen half written. */
juce::Result replaceRegularFile (const juce::File& file, std::string_view bytes, MissingFolders missingFolders)
{
    const auto folder = file.getParentDirectory();

    if (folder.exists() && ! folder.isDirectory())
        return juce::Result::fail (folder.getFullPathName() + " is not a folder");

    if (! folder.exists() && missingFolders == MissingFolders::refuse)
        return juce::Result::fail ("the folder " + folder.getFullPathName() + " does not exist");

    if (const auto created = folder.createDirectory(); created.failed())
        return created;

    if (! file.hasWriteAccess())
        return juce::Result::fail ("no permission to write it");

    const juce::TemporaryFile draft (file, juce::TemporaryFile::useHiddenFile);

    if (! writeNewFile (draft.getFile(), bytes))
        return juce::Result::fail ("the draft beside it could not be written in full");

    return renameOver (draft.getFile(), file) ? juce::Result::ok()
                                              : juce::Result::fail ("the draft could not take its place");
}

juce::Result failureOf (int error)
{
    return juce::Result::fail (std::strerror (error));
}

#if JUCE_WINDOWS
juce::Result writeInto (const fs::path& path, std::string_view bytes)
{
    const int descriptor = _wopen (path.c_str(), _O_WRONLY | _O_BINARY);

    if (descriptor < 0)
        return failureOf (errno);

    int error = 0;

    for (std::size_t written = 0; written < bytes.size() && error == 0;)
    {
        const auto chunk = static_cast<unsigned int> (std::min<std::size_t> (bytes.size() - written, 1 << 20));

        if (const int count = _write (descriptor, bytes.data() + written, chunk); count > 0)
            written += static_cast<std::size_t> (count);
        else
            error = count < 0 ? errno : EIO;
    }

    if (_close (descriptor) != 0 && error == 0)
        error = errno;

    return error == 0 ? juce::Result::ok() : failureOf (error);
}
#else
/** A reader that leaves ends the write with EPIPE, and not the whole program with SIGPIPE. */
class PipeSignalHeld
{
public:
    PipeSignalHeld()
    {
        sigemptyset (&pipeSignal);
        sigaddset (&pipeSignal, SIGPIPE);
        pthread_sigmask (SIG_BLOCK, &pipeSignal, &previous);
    }

    ~PipeSignalHeld() { pthread_sigmask (SIG_SETMASK, &previous, nullptr); }

    PipeSignalHeld (const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator= (const PipeSignalHeld&) = delete;

    /** Takes the signal that a broken pipe raised, unless the thread held it already, which leaves it to the thread. */
    void discardRaised()
    {
        if (sigismember (&previous, SIGPIPE) == 0)
        {
            const timespec noWait {};
            sigtimedwait (&pipeSignal, nullptr, &noWait);
        }
    }

private:
    sigset_t pipeSignal {}, previous {};
};

juce::Result writeInto (const fs::path& path, std::string_view bytes)
{
    // Opened without waiting, which fails at once on a pipe that nobody reads.
    const int descriptor = ::open (path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);

    if (descriptor < 0)
        return errno == ENXIO ? juce::Result::fail ("nothing reads from the pipe") : failureOf (errno);

    // The path may have changed since it was looked at: into a file, which this would write into without emptying.
    if (struct stat opened = {};
        fstat (descriptor, &opened) != 0 || ! (S_ISFIFO (opened.st_mode) || S_ISCHR (opened.st_mode)))
    {
        ::close (descriptor);
        return juce::Result::fail ("it changed while it was being opened");
    }

    int error = 0;

    if (fcntl (descriptor, F_SETFL, fcntl (descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;

    PipeSignalHeld pipeSignal;

    for (std::size_t written = 0; written < bytes.size() && error == 0;)
    {
        if (const auto count = ::write (descriptor, bytes.data() + written, bytes.size() - written); count > 0)
            written += static_cast<std::size_t> (count);
        else if (count == 0 || errno != EINTR)
            error = count == 0 ? EIO : errno;
    }

    if (error == EPIPE)
        pipeSignal.discardRaised();

    if (::close (descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;

    return error == 0 ? juce::Result::ok() : failureOf (error);
}
#endif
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

juce::Result replaceFile (const juce::File& file, std::string_view bytes, MissingFolders missingFolders)
{
    if (file == juce::File())
        return juce::Result::fail ("no file was named");

    const auto target = followLinks (pathOf (file));

    if (! target)
        return juce::Result::fail ("its links lead round in a circle, or too far");

    std::error_code error;

    switch (fs::status (*target, error).type())
    {
        case fs::file_type::regular:
        case fs::file_type::not_found: return replaceRegularFile (fileOf (*target), bytes, missingFolders);
        case fs::file_type::fifo:
        case fs::file_type::character: return writeInto (*target, bytes);
        case fs::file_type::directory: return juce::Result::fail ("it is a folder");
        default: return juce::Result::fail ("it is neither a file, a pipe nor a character device");
    }
}

juce::Result writeXmlFile (const juce::File& file, const juce::XmlElement& xml)
{
    return replaceFile (file, xml.toString().toRawUTF8());
}
} // namespace marvolen

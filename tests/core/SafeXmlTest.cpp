/*
 * Exercises parseXmlSafely on text, and the functions that read and write on real files, links,
 * pipes and devices, most of them below the user's home folder. The file tests check the result,
 * what the target holds afterwards and, in most cases, a listing of the home folder that would
 * show a leftover draft. Two of them expect exact contents there, so the folder has to be empty
 * when they start. Pipes are read and written in separate threads, as one end can wait for the
 * other.
 */
#include "core/SafeXml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace marvolen
{
namespace
{
std::string nested (int depth)
{
    return (juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth)).toStdString();
}

namespace fs = std::filesystem;

juce::File inHome (const char* path)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (path);
}

fs::path pathInHome (const char* path)
{
    return inHome (path).getFullPathName().toStdString();
}

/** Every name below the home folder, links and folders included, and no link followed. */
std::vector<fs::path> everythingInHome()
{
    std::vector<fs::path> paths (fs::recursive_directory_iterator (pathInHome (".")), {});
    std::ranges::sort (paths);
    return paths;
}

// A missing or unreadable file gives an empty name, so the caller's comparison fails instead of a
// null pointer being used.
std::string tagIn (const fs::path& path)
{
    const auto xml = readXmlFile (juce::File (path.string()));
    return xml == nullptr ? "" : xml->getTagName().toStdString();
}

/** What a pipe's reader gets, up to a limit, until the writer closes the pipe or ten seconds have passed. The reader
    is there from the call on, and then closes its end.
*/
std::future<std::string> readPipe (const fs::path& pipe, std::size_t limit = std::string::npos)
{
    // Opened before the task starts, so a writer that comes right after this call finds a reader.
    // O_NONBLOCK lets the open return without a writer.
    const int descriptor = open (pipe.c_str(), O_RDONLY | O_NONBLOCK);

    return std::async (std::launch::async,
                       [descriptor, limit]
                       {
                           using namespace std::chrono;
                           const auto deadline = steady_clock::now() + 10s;
                           std::string received;
                           std::array<char, 1 << 16> buffer {};

                           // Before any writer comes, poll waits; once the writer has closed the pipe, read gives 0.
                           for (pollfd readable { descriptor, POLLIN, 0 }; received.size() < limit;)
                           {
                               const auto wait = duration_cast<milliseconds> (deadline - steady_clock::now()).count();

                               if (wait <= 0 || poll (&readable, 1, static_cast<int> (wait)) <= 0)
                                   break;

                               // Asks for no more than is left of the limit. With 1000, the first
                               // read takes at most 1000 bytes and not 65536, so the reader can
                               // leave while the writer still has data.
                               const auto count =
                                   read (descriptor, buffer.data(), std::min (buffer.size(), limit - received.size()));

                               if (count <= 0)
                                   break;

                               received.append (buffer.data(), static_cast<std::size_t> (count));
                           }

                           close (descriptor);
                           return received;
                       });
}

/** replaceFile, given a few seconds. A write that opens a pipe waiting for a reader fails the test when they have
    passed, and then a reader that comes and leaves at once ends the wait, and the write with it. */
juce::Result replaceWithinSeconds (const fs::path& path, const std::string& text)
{
    using namespace std::chrono_literals;
    constexpr auto limit = 5s;
    // The task refers to the caller's path and text, so both ways out of this function wait for it
    // with get.
    auto writing = std::async (std::launch::async, [&] { return replaceFile (juce::File (path.string()), text); });

    if (writing.wait_for (limit) == std::future_status::ready)
        return writing.get();

    // This records the failure and carries on. Returning here would not help, since the future's
    // destructor waits for the task, which is still stuck.
    ADD_FAILURE() << path << " was still being written after " << limit.count() << " s";

    // O_NONBLOCK keeps this open from waiting in its turn. It is repeated, as one visit may miss
    // the moment when the write waits.
    while (writing.wait_for (100ms) != std::future_status::ready)
        if (const int reader = open (path.c_str(), O_RDONLY | O_NONBLOCK); reader >= 0)
            close (reader);

    return writing.get();
}

TEST (SafeXml, ReadsWhatEditorsAndOtherWritersProduce)
{
    using namespace std::string_literals;

    // Spellings of one value: character references in decimal and hex, plain UTF-8, a lone byte
    // 0xfc that is not valid UTF-8, and UTF-16 with its byte order mark. The s suffix keeps the
    // zero bytes of the last, which would otherwise end the string.
    for (const auto& text : { "<a v='&lt;&#252;'/>"s, "<a v=\"&#x3c;\xc3\xbc\"></a >"s, "<a v='&lt;\xfc'/>"s,
                              "\xef\xbb\xbf<?xml version='1.0'?>\r\n<!-- <b> -->\n<a\n v = '&lt;&#xFC;' >"
                              "x &amp; y<!-- z --><b/></a>\n"s,
                              "\xff\xfe<\0a\0 \0v\0=\0'\0<\0\xfc\0'\0/\0>\0"s })
    {
        const auto xml = parseXmlSafely (text);
        ASSERT_NE (xml, nullptr) << text;
        EXPECT_EQ (xml->getStringAttribute ("v").toStdString(), "<\xc3\xbc") << text;
    }
}

TEST (SafeXml, RejectsWhatIsBrokenOrDangerous)
{
    const auto overlongNesting = juce::String::repeatedString ("[b>", 100000).toStdString();
    std::string hidden;

    // The bytes 0xc0 0xbc spell the character 0x3c, which opens a tag, in two bytes where UTF-8
    // allows only one. A lenient decoder would find 100000 open tags in hidden, while a search for
    // the byte 0x3c finds none.
    for (const char character : overlongNesting)
        hidden += character == '[' ? std::string ("\xc0\xbc") : std::string (1, character);

    // Among these are a reference above the last code point, 1114111, an entity that contains
    // itself, and nesting deep enough to exhaust the stack of a parser that calls itself for each
    // element. The message is cut to 60 characters because the longest text has 1.4 million.
    for (const auto& text : std::initializer_list<std::string> { "",
                                                                 "text",
                                                                 "<a",
                                                                 "<a v='1'",
                                                                 "<a v='1",
                                                                 "<a v=1/>",
                                                                 "<a v/>",
                                                                 "<a>",
                                                                 "<a></b>",
                                                                 "<a/><a/>",
                                                                 "<a><!-- </a>",
                                                                 "<a v='&#x",
                                                                 "<a v='&#0;'/>",
                                                                 "<a v='&#99999999;'/>",
                                                                 "<a v='&other;'/>",
                                                                 "<a><?x?>endless</a>",
                                                                 "<!DOCTYPE a SYSTEM 'other.dtd'><a/>",
                                                                 "<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>",
                                                                 nested (100000),
                                                                 nested (200000),
                                                                 "<a>" + hidden + "</a>" })
        EXPECT_EQ (parseXmlSafely (text), nullptr) << text.substr (0, 60);
}

TEST (SafeXml, WritesIntoNewFoldersAndReadsBack)
{
    const auto file = inHome ("new").getChildFile (juce::String::fromUTF8 ("\xc3\xbc/file.xml"));
    EXPECT_EQ (readXmlFile (file), nullptr);

    for (const auto* tag : { "first", "second" })
    {
        ASSERT_TRUE (writeXmlFile (file, juce::XmlElement (tag)));
        EXPECT_TRUE (readXmlFile (file)->hasTagName (tag));
    }

    EXPECT_TRUE (file.loadFileAsString().startsWith (R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    EXPECT_EQ (readXmlFile (file.getParentDirectory()), nullptr);
    // This device never ends, so a reader that waits for its end would not return.
    EXPECT_EQ (readXmlFile (juce::File ("/dev/zero")), nullptr);
}

TEST (SafeXml, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    const auto file = inHome ("folder/file.xml");
    ASSERT_TRUE (writeXmlFile (file, juce::XmlElement ("old")));

    juce::XmlElement large ("new");
    large.setAttribute ("text", juce::String::repeatedString ("x", 4000));

    // As on a disk that fills up part of the way.
    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 1000 bytes; keeping the hard limit is what allows the old value
    // to be set again. The 4000 characters in large pass it part of the way through.
    const rlimit small { 1000, limit.rlim_max };
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error.
    const auto handler = std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &small);
    // The result is kept and checked later, as the limit holds for whatever the process writes to
    // a file, test output included.
    const bool wasWritten = writeXmlFile (file, large);
    setrlimit (RLIMIT_FSIZE, &limit);
    std::signal (SIGXFSZ, handler);

    EXPECT_FALSE (wasWritten);
    EXPECT_FALSE (writeXmlFile (file.getChildFile ("below a file"), large));
    EXPECT_FALSE (writeXmlFile (file.getParentDirectory(), large));
    EXPECT_TRUE (readXmlFile (file)->hasTagName ("old"));
    // Lists files at every depth, so a draft left by one of the three failed writes would show.
    EXPECT_EQ (inHome (".").findChildFiles (juce::File::findFiles, true), juce::Array { file });
}

TEST (SafeXml, WritesThroughLinksToWhereTheyLead)
{
    for (const auto* folder : { "a", "b", "c" })
        fs::create_directory (pathInHome (folder));

    ASSERT_TRUE (writeXmlFile (inHome ("a/file.xml"), juce::XmlElement ("old")));
    ASSERT_TRUE (writeXmlFile (inHome ("c/far.xml"), juce::XmlElement ("old")));

    // A relative target is relative to the link's own folder.
    const struct
    {
        const char* link;
        fs::path leadsTo;
        const char* target;
    } links[] = {
        { "a/link.xml", "file.xml", "a/file.xml" },
        { "b/nowhere.xml", "../c/new.xml", "c/new.xml" },
        { "a/first.xml", "../b/second.xml", "c/far.xml" },
        { "b/second.xml", pathInHome ("c/far.xml"), "c/far.xml" },
    };

    for (const auto& [link, leadsTo, target] : links)
        fs::create_symlink (leadsTo, pathInHome (link));

    const auto before = everythingInHome();

    // b/second.xml is left out: it is the middle of the chain from a/first.xml, and c/far.xml gets
    // its new content that way.
    for (const auto* written : { "a/link.xml", "b/nowhere.xml", "a/first.xml" })
        ASSERT_TRUE (writeXmlFile (inHome (written), juce::XmlElement ("new"))) << written;

    // Each link still leads where it did, to a file with the new content, and no draft is left beside either.
    for (const auto& [link, leadsTo, target] : links)
    {
        // With an error code, read_symlink gives an empty path for a link that was replaced by a
        // file, so the comparison fails instead of an exception ending the test.
        std::error_code notALink;
        EXPECT_EQ (fs::read_symlink (pathInHome (link), notALink), leadsTo) << link;
        EXPECT_EQ (tagIn (pathInHome (target)), "new") << link;
    }

    auto expected = before;
    expected.push_back (pathInHome ("c/new.xml"));
    std::ranges::sort (expected);
    EXPECT_EQ (everythingInHome(), expected);
}

TEST (SafeXml, RefusesFoldersAndLinksThatGoRoundAndLeavesThemAsTheyAre)
{
    fs::create_directory (pathInHome ("folder"));
    fs::create_symlink ("folder", pathInHome ("to folder"));
    fs::create_symlink ("round", pathInHome ("and"));
    fs::create_symlink ("and", pathInHome ("round"));
    const auto before = everythingInHome();

    for (const auto& [path, complaint] : { std::pair { "folder", "folder" },
                                           { "to folder", "folder" },
                                           { "round", "circle" },
                                           { "missing/file.xml", "does not exist" } })
    {
        // The refuse option makes the last case an error, and the listing below shows that no
        // folder was made. A success has no message, so it fails the check on the text.
        const auto written = replaceFile (inHome (path), "bytes", MissingFolders::refuse);
        EXPECT_TRUE (written.getErrorMessage().contains (complaint)) << path << ": " << written.getErrorMessage();
    }

    EXPECT_EQ (everythingInHome(), before);
    // Equal listings prove only that the names are the same. symlink_status does not follow links,
    // so it tells a folder from a link put in its place.
    EXPECT_TRUE (fs::is_directory (fs::symlink_status (pathInHome ("folder"))));

    for (const auto* link : { "to folder", "and", "round" })
        EXPECT_TRUE (fs::is_symlink (pathInHome (link))) << link;
}

TEST (SafeXml, WritesIntoPipesAndDevicesAndNeverReplacesThem)
{
    const auto pipe = pathInHome ("pipe");
    ASSERT_EQ (mkfifo (pipe.c_str(), 0600), 0);

    // Devices of our own where we may make them, so that a fault replaces no node that the system uses. The system's
    // own serve only where the test cannot replace them, which is where it runs without root.
    const auto device = [] (const char* name, unsigned minor)
    {
        const auto path = pathInHome (name);

        // Making a node needs privileges, and on some mounts it can be made but not opened, so
        // both are tried. Major 1 with minor 3 or 7 is the null or full device on Linux.
        if (mknod (path.c_str(), S_IFCHR | 0666, makedev (1, minor)) == 0)
            if (const int opened = open (path.c_str(), O_WRONLY); opened >= 0 && close (opened) == 0)
                return path;

        // Root gets an empty path, which the loop below takes as a case to leave out.
        return geteuid() == 0 ? fs::path() : fs::path ("/dev") / name;
    };
    const auto null = device ("null", 3), full = device ("full", 7);

    // Far more than a pipe holds, in a pattern that shows a byte lost or out of place.
    std::string large (3 << 20, '\0');
    // The period of 251 does not divide the usual block sizes: 65536 is 261 * 251 + 25, so a lost
    // block of that size shifts the rest by 25 and the comparison sees it.
    std::ranges::generate (large, [n = 0]() mutable { return static_cast<char> (n++ % 251); });

    const struct
    {
        const char* name;
        fs::path path;
        std::optional<std::size_t> readerTakes; // none: nobody reads
        bool wasWritten;
        const char* complaint;
    } cases[] = {
        { "a pipe with a reader", pipe, large.size(), true, "" },
        { "a pipe that nobody reads", pipe, std::nullopt, false, "nothing reads" },
        { "a pipe whose reader leaves", pipe, 1000, false, "Broken pipe" },
        { "a device that takes all", null, std::nullopt, true, "" },
        { "a device that is full", full, std::nullopt, false, "No space left" },
    };

    std::vector<std::string> untried;

    for (const auto& [name, path, readerTakes, wasWritten, complaint] : cases)
    {
        if (path.empty())
        {
            untried.push_back (name);
            continue;
        }

        struct stat node = {};
        ASSERT_EQ (stat (path.c_str(), &node), 0) << name;

        // The reader has to be there before the write starts, or replaceFile would report that
        // nothing reads. Without one the future stays invalid, which the check below relies on.
        auto reader = readerTakes ? readPipe (path, *readerTakes) : std::future<std::string> {};
        const auto written = replaceWithinSeconds (path, large);
        EXPECT_EQ (written.wasOk(), wasWritten) << name << ": " << written.getErrorMessage();
        EXPECT_TRUE (written.getErrorMessage().contains (complaint)) << name << ": " << written.getErrorMessage();

        if (reader.valid())
        {
            const auto received = reader.get();
            EXPECT_EQ (received.size(), *readerTakes) << name;
            EXPECT_TRUE (large.starts_with (received)) << name;
        }

        struct stat after = {};
        ASSERT_EQ (stat (path.c_str(), &after), 0) << name;
        // The mode includes the node's type, and the inode number would change if a draft were
        // renamed over the node.
        EXPECT_EQ (after.st_mode, node.st_mode) << name;
        EXPECT_EQ (after.st_ino, node.st_ino) << name;
        EXPECT_EQ (after.st_rdev, node.st_rdev) << name;
    }

    // Nothing was left beside them.
    EXPECT_EQ (everythingInHome().size(), null.parent_path() == pathInHome (".") ? 3 : 1);

    // Comes last, so the cases that could be tried have been checked by then; a skip does not hide
    // their failures.
    if (! untried.empty())
        GTEST_SKIP() << "no device of our own could be made, and root does not try the system's: " << untried.front();
}
} // namespace
} // namespace marvolen

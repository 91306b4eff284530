#include "core/SafeXml.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace marvolen
{
namespace
{
std::string nested (int depth)
{
    return (juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth)).toStdString();
}

juce::File inHome (const char* path)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (path);
}

TEST (SafeXml, ReadsWhatEditorsAndOtherWritersProduce)
{
    using namespace std::string_literals;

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

    for (const char character : overlongNesting)
        hidden += character == '[' ? std::string ("\xc0\xbc") : std::string (1, character);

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
    const rlimit small { 1000, limit.rlim_max };
    const auto handler = std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &small);
    const bool wasWritten = writeXmlFile (file, large);
    setrlimit (RLIMIT_FSIZE, &limit);
    std::signal (SIGXFSZ, handler);

    EXPECT_FALSE (wasWritten);
    EXPECT_FALSE (writeXmlFile (file.getChildFile ("below a file"), large));
    EXPECT_FALSE (writeXmlFile (file.getParentDirectory(), large));
    EXPECT_TRUE (readXmlFile (file)->hasTagName ("old"));
    EXPECT_EQ (inHome (".").findChildFiles (juce::File::findFiles, true), juce::Array { file });
}
} // namespace
} // namespace marvolen

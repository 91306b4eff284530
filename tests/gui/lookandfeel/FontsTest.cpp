/*
 * Checks which typeface a font name ends up with while the shared looks exist, and how long those
 * typefaces live. The first test asks for fonts by name and reads back what the resolved file
 * calls itself. The second opens two SharedLooks and drops them in turn: one is enough to keep the
 * embedded default in place, and after the last one nothing but the test may hold the typeface.
 */
#include "gui/lookandfeel/Looks.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
/** Family and style as the font file itself states them. */
std::string faceOf (const juce::Font& font)
{
    const auto face = font.getTypefacePtr();
    return (face->getName() + " " + face->getStyle()).toStdString();
}

TEST (Fonts, EveryNameLeadsToItsEmbeddedFile)
{
    test::MessageLoop loop;
    SharedLooks looks;

    const std::pair<const char*, const char*> cases[] {
        { "Robot Bold", "Roboto Bold" },
        { "Robot Black", "Roboto Bold" },
        { "Robot Medium", "Roboto Medium" },
        { "Robot Medium Italic", "Roboto Medium Italic" },
        { "Robot Regular", "Roboto Regular" },
        { "Robot Bold Italic", "Roboto Bold Italic" },
        { "DSEG7ClassicMini Regular", "DSEG7 Classic Bold" },
        { "DSEG14ClassicMini Regular", "DSEG14 Classic Mini Regular" },
        { "Kanit Regular", "Kanit Regular" },
        { "Kanit Medium", "Kanit Medium" },
        { "Kanit SemiBold", "Kanit SemiBold" },
        { "Kanit Bold", "Kanit Bold" },
        { "Kanit Black", "Kanit Black" },
        { "Norican", "Norican Regular" },
        { "Gloria", "Gloria Hallelujah Regular" },
        { "Nevis", "Roboto Medium" },
        { "robot bold", "Roboto Medium" },
    };

    // Italic is asked for in each case, yet "Robot Bold" must still give the upright face: the
    // name decides, not the style flag. An unmatched name, such as Nevis or the lower-case robot
    // bold, falls back to Roboto Medium.
    for (const auto& [name, face] : cases)
        EXPECT_EQ (faceOf ({ name, 14.0f, juce::Font::italic }), face) << name;
}

TEST (Fonts, StayEmbeddedUntilTheLastEditorCloses)
{
    test::MessageLoop loop;
    juce::LookAndFeel::getDefaultLookAndFeel();
    juce::Font().getTypefacePtr(); // a system font, which JUCE now remembers as its default

    auto first = std::make_unique<SharedLooks>();
    auto second = std::make_unique<SharedLooks>();
    first.reset();

    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &(*second)->mainLookAndFeel);
    EXPECT_EQ (faceOf ({}), "Roboto Medium");

    const auto typeface = makeFont (typefaces::medium, 14.0f).getTypefacePtr();
    EXPECT_EQ (typeface, juce::Font().getTypefacePtr()) << "one file is loaded once";

    second.reset();
    // The one reference is the local pointer, so neither the looks nor JUCE's typeface cache holds
    // the font any more.
    EXPECT_EQ (typeface->getReferenceCount(), 1);
}
} // namespace
} // namespace marvolen

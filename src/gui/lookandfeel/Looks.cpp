/*
 * Fills the colour tables of the shared looks and makes the main look JUCE's default for as long
 * as this object exists. The constructor installs the default after the colours are set, and the
 * destructor withdraws it while the look is still alive. Both go through the same helper, which
 * also empties the typeface cache.
 */
#include "gui/lookandfeel/Looks.h"

namespace marvolen
{
namespace
{
void setColours (juce::LookAndFeel& look, std::initializer_list<std::pair<int, juce::uint32>> colours)
{
    // The top byte of each number is the alpha, so 0x0035E3C3 is fully transparent and 0xFF323232
    // is solid.
    for (const auto& [id, argb] : colours)
        look.setColour (id, juce::Colour (argb));
}

/** JUCE remembers typefaces by name, whichever look served them. */
void makeDefault (juce::LookAndFeel* look)
{
    // Without this, a name already looked up under the previous default look would keep the
    // typeface found then.
    juce::Typeface::clearTypefaceCache();
    juce::LookAndFeel::setDefaultLookAndFeel (look);
}
} // namespace

Looks::Looks()
{
    using juce::AlertWindow, juce::ComboBox, juce::PopupMenu, juce::TextButton;

    setColours (mainLookAndFeel, { { AlertWindow::backgroundColourId, 0xC5062D26 },
                                   { AlertWindow::textColourId, 0xBFE9FCF8 },
                                   { AlertWindow::outlineColourId, 0xAA35E3C3 },
                                   { TextButton::buttonColourId, 0x0035E3C3 },
                                   { TextButton::buttonOnColourId, 0x0035E3C3 },
                                   { TextButton::textColourOffId, 0x78E9FCF8 },
                                   { TextButton::textColourOnId, 0x00E9FCF8 } });

    // Colours belong to the instance, so this second look of the same class can differ from the
    // main one.
    setColours (menuLookAndFeel, { { PopupMenu::backgroundColourId, 0xD0000000 },
                                   { PopupMenu::textColourId, 0x85FFFFFF },
                                   { PopupMenu::highlightedBackgroundColourId, 0x9F18B497 },
                                   { PopupMenu::highlightedTextColourId, 0xDDFFFFFF },
                                   { PopupMenu::headerTextColourId, 0xFF121212 },
                                   { ComboBox::backgroundColourId, 0xFF9F9F9F },
                                   { ComboBox::arrowColourId, 0xFF454545 },
                                   { ComboBox::textColourId, 0xFF363636 },
                                   { ComboBox::buttonColourId, 0xFFCCCCCC } });

    // The two looks have different classes, so the list holds them as pointers to their common
    // base.
    for (auto* look : std::initializer_list<juce::LookAndFeel*> { &flatMenu, &flatMenu2 })
        setColours (*look, { { PopupMenu::backgroundColourId, 0xFF323232 },
                             { PopupMenu::textColourId, 0xFFAAAAAA },
                             { PopupMenu::highlightedBackgroundColourId, 0xFF181818 },
                             { PopupMenu::highlightedTextColourId, 0xFFEEEEEE } });

    makeDefault (&mainLookAndFeel);
}

Looks::~Looks()
{
    // JUCE does not own the default look. The destructor's body runs before the members are
    // destroyed, so the default is withdrawn before mainLookAndFeel goes.
    makeDefault (nullptr);
}
} // namespace marvolen

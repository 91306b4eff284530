/*
 * Defines the shared colours once as inline constants, so that each file that includes them uses
 * the same objects. The first two hex digits are the alpha: FF covers what lies beneath, and a
 * lower value lets it show through.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours that the panels share, as ARGB.
namespace marvolen
{
// The window
inline const juce::Colour editorBackgroundColour { 0xFF181818 };
inline const juce::Colour editorAccentColour { 0xFF159D82 };

// Section panels
inline const juce::Colour panelBackgroundColour { 0xFF2F2F2F };
inline const juce::Colour panelTitleBarColour { 0xFF414141 };
inline const juce::Colour panelTitleTextColour { 0xFFD5D5D5 };
inline const juce::Colour sectionButtonOffColour { 0xFF252525 };
inline const juce::Colour sectionButtonOnColour { 0xFF78EDD5 };
inline const juce::Colour displayBackgroundColour { 0xFF151515 };

// The delay section
inline const juce::Colour delaySectionBackgroundColour { 0xFF323232 };
inline const juce::Colour delayPageBackgroundColour { 0xFF0F0F0F };
// Translucent: alpha 0x37 is 55 of 255, about 22 %, so the result depends on what was painted
// before it. The other digits match knobTrackColour.
inline const juce::Colour delayPageHighlightColour { 0x3762EACE };
// The off, on and off-text colours share one hue and differ in alpha alone: about 11 %, 100 % and
// 75 %. Change the three together.
inline const juce::Colour delayButtonOffColour { 0x1B35E3C1 };
inline const juce::Colour delayButtonOnColour { 0xFF35E3C1 };
inline const juce::Colour delayButtonTextOffColour { 0xC035E3C1 };
inline const juce::Colour delayButtonTextOnColour { 0xFF121212 };
inline const juce::Colour delayTextBoxOutlineColour { 0xFF292929 };
inline const juce::Colour delayTextBoxHighlightColour { 0xFF454545 };

// Knobs
inline const juce::Colour knobTrackColour { 0xFF62EACE };
inline const juce::Colour brightKnobTrackColour { 0xFF22FFD9 };
inline const juce::Colour textBoxOutlineColour { 0xFF505050 };
inline const juce::Colour textBoxTextColour { 0xFFD5D5D5 };
inline const juce::Colour textBoxHighlightColour { 0xFF565656 };

// The modulation-amount knobs outside the delay pages
inline const juce::Colour ioTextBoxOutlineColour { 0xFF434343 };
inline const juce::Colour ioTextBoxTextColour { 0xFFDDDDDD };
inline const juce::Colour ioTextBoxHighlightColour { 0xFF535353 };
} // namespace marvolen

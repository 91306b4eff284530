#pragma once

#include <juce_core/juce_core.h>

namespace marvolen
{
/** Whether the text is one complete element, made only of elements, attributes, text and comments and not too deep.

    JUCE's parser needs this guard. It overflows the stack on deep nesting, expands what a DOCTYPE declares, reads past
    the end of a broken character reference, never returns from text after a processing instruction, and takes a
    document that is cut off inside its first tag for a whole one.
*/
bool isPlainWellFormedXml (const juce::String& text);
} // namespace marvolen

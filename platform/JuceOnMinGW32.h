#pragma once

// Included ahead of everything in the 32-bit build. With JUCE_32BIT set, JUCE takes a route to COM interface IDs
// that this compiler rejects; the one that it takes otherwise works.
#include <juce_core/system/juce_TargetPlatform.h>
#undef JUCE_32BIT

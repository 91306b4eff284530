#pragma once

#include <juce_graphics/juce_graphics.h>

// Outlines in units of their own, to be scaled to their place.
namespace marvolen
{
juce::Path padlockIcon (bool isClosed);

/** Bends to the right, for redo; mirrored, it stands for undo. */
juce::Path curvedArrowIcon();

/** An open line for "Sin", "Tri", "Up", "Down", "Squ" or "Rnd", about a unit square. Empty for any other name. */
juce::Path waveIcon (const juce::String& name);
} // namespace marvolen

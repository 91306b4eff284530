#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace marvolen
{
/** Where the sections lie in a window of a given size. */
struct EditorLayout
{
    using Area = juce::Rectangle<int>;

    EditorLayout (int width, int height);

    /** The gap between the window's edge and the top strip or the frame. */
    static int marginFor (int width);

    Area topStrip, delay, output;
    std::array<Area, 2> modSlots, fxSlots;

    /** The panel stops short of its backdrop's foot, where the corner is cut off. */
    Area ducker, duckerBackdrop;
};
} // namespace marvolen

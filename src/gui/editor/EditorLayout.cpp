/*
 * Derives each section's rectangle from the window's size alone, working downwards: top strip,
 * delay, then a lower area split into two rows. Mod slots, effect slots and the output column
 * share those rows.
 */
#include "gui/editor/EditorLayout.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
int gapFor (int width, float fraction)
{
    // At least 2 pixels, so that gaps survive in small windows: 0.003 of 412 would round to 1.
    return std::max (2, rounded (fraction, width));
}
} // namespace

int EditorLayout::marginFor (int width)
{
    return gapFor (width, 0.004f);
}

EditorLayout::EditorLayout (int width, int height)
{
    const int margin = marginFor (width);
    const int side = gapFor (width, 0.014f);
    const int gap = gapFor (width, 0.003f);

    topStrip = { margin, margin, width - 2 * margin, rounded (0.05f, height) };
    delay = { side, topStrip.getBottom() + margin, width - 2 * side, rounded (0.45f, height) };

    const auto lower = delay.withBottom (rounded (0.977f, height)).withTop (delay.getBottom() + margin);
    // At 1030 by 646 the lower area is 1002 wide, so the slots get 1002 - 319 = 683 and each cell
    // (683 - 3) / 2 = 340.
    const int slotsWidth = lower.getWidth() - truncated (0.319f, lower.getWidth());
    const auto cell = lower.withSize ((slotsWidth - gap) / 2, (lower.getHeight() - gap) / 2);
    const int rowStep = cell.getHeight() + gap;

    modSlots = { cell, cell.translated (0, rowStep) };

    for (std::size_t slot = 0; slot < fxSlots.size(); ++slot)
        fxSlots[slot] = modSlots[slot].translated (cell.getWidth() + gap, 0);

    output = lower.withTrimmedLeft (slotsWidth + gap).withHeight (cell.getHeight());
    duckerBackdrop = output.translated (0, rowStep);
    ducker = duckerBackdrop.withTrimmedBottom (rounded (0.0281f, height));
}
} // namespace marvolen

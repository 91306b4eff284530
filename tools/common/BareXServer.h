#pragma once

namespace marvolen::tools
{
/** JUCE's windows use atoms that a window manager would have made. A bare X server forgets them with its last
    client, so this makes them and keeps its connection open. False without a display. */
bool standInForWindowManager();
} // namespace marvolen::tools

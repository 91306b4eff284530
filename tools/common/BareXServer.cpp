/*
 * Makes a window manager's atoms through Xlib, which is loaded at run time and not linked.
 */
#include "common/BareXServer.h"

#include <juce_core/juce_core.h>

namespace marvolen::tools
{
bool standInForWindowManager()
{
    static juce::DynamicLibrary xlib ("libX11.so.6");
    const auto openDisplay = reinterpret_cast<void* (*)(const char*)> (xlib.getFunction ("XOpenDisplay"));
    const auto internAtom = reinterpret_cast<long (*) (void*, const char*, int)> (xlib.getFunction ("XInternAtom"));

    if (openDisplay == nullptr || internAtom == nullptr)
        return false;

    // Opened on the first call that gets here; a failure is kept too, so later calls do not try
    // again.
    static void* const display = openDisplay (nullptr);

    if (display == nullptr)
        return false;

    // The 0 asks the server to create a missing atom; one that exists is merely looked up.
    for (const auto* name : { "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "WM_STATE",
                              "WM_CHANGE_STATE", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
        internAtom (display, name, 0);

    return true;
}
} // namespace marvolen::tools

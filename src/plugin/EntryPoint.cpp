#include "HostGuard.h"

#ifdef _WIN32
#include <windows.h>
#endif

using marvolen::vst2::AEffect;
using marvolen::vst2::audioMasterCallback;

// JUCE's own entry point, renamed where its wrapper is built, so that every host comes in through the guard.
extern "C" AEffect* juceVstPluginMain (audioMasterCallback host);

namespace
{
/** The host's way in: a plug-in behind its guard, or none when it cannot be made. No exception reaches the host. */
AEffect* enter (audioMasterCallback host)
{
    AEffect* effect = nullptr;

    try
    {
        effect = juceVstPluginMain (host);
    }
    catch (...)
    {
        return nullptr;
    }

    return effect != nullptr ? marvolen::HostGuard::guard (*effect) : nullptr;
}
} // namespace

#ifdef _WIN32
extern "C" __declspec(dllexport) AEffect* VSTPluginMain (audioMasterCallback host)
{
    // JUCE leaves a hidden window behind when a host closes an instance on another thread, and the next broadcast
    // to the host's windows would run into a library that is gone. So the library stays once it is loaded, as the
    // Linux build does; a later load finds it ready.
    HMODULE self = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                        reinterpret_cast<LPCWSTR> (&enter), &self);
    return enter (host);
}
#else
extern "C" [[gnu::visibility ("default")]] AEffect* VSTPluginMain (audioMasterCallback host)
{
    return enter (host);
}

// Older hosts look for the entry point under this name.
extern "C" [[gnu::visibility ("default")]] AEffect* olderEntryPoint (audioMasterCallback host) asm("main");
extern "C" AEffect* olderEntryPoint (audioMasterCallback host)
{
    return enter (host);
}
#endif

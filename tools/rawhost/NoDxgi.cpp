// A stand-in for the system's DXGI where it can make no factory, as in a remote session or on a machine without a
// usable display adapter.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI CreateDXGIFactory (REFIID, void** factory)
{
    *factory = nullptr;
    return E_FAIL;
}

extern "C" __declspec(dllexport) HRESULT WINAPI CreateDXGIFactory1 (REFIID type, void** factory)
{
    return CreateDXGIFactory (type, factory);
}

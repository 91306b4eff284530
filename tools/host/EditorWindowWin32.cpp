/*
 * Implements EditorWindow with Win32. The close button reaches handleMessage, which posts WM_QUIT
 * and leaves the window standing; handleEvents then returns false, and the window goes only with
 * destroy or the destructor.
 */
#include "EditorWindow.h"

#include "Failure.h"

#include <windows.h>

#include <utility>

namespace marvolen::host
{
namespace
{
class Win32Window final : public EditorWindow
{
public:
    explicit Win32Window (const char* title)
    {
        WNDCLASSA windowClass {};
        windowClass.lpfnWndProc = handleMessage;
        windowClass.hInstance = GetModuleHandleA (nullptr);
        windowClass.lpszClassName = "MarvolenHost";
        // The result goes unchecked: for a second window the class exists already, and creation
        // goes by its name.
        RegisterClassA (&windowClass);

        window = CreateWindowA (windowClass.lpszClassName, title, style, 0, 0, 1, 1, nullptr, nullptr,
                                windowClass.hInstance, nullptr);

        if (window == nullptr)
            fail ("cannot open the display");
    }

    ~Win32Window() override { destroy(); }

    void destroy() override
    {
        // Clears the member, so that the destructor does nothing after an explicit destroy.
        if (window != nullptr)
            DestroyWindow (std::exchange (window, nullptr));
    }

    void* getHandle() const override { return window; }

    void show (int width, int height) override
    {
        RECT frame { 0, 0, width, height };
        // Grows the rectangle by caption and frame; left and top turn negative, hence the
        // differences below.
        AdjustWindowRect (&frame, style, FALSE);
        SetWindowPos (window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
    }

    bool handleEvents() override
    {
        // The null window takes in messages for every window of this thread, the plug-in's
        // included, and WM_QUIT, which belongs to none.
        for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
        {
            if (message.message == WM_QUIT)
                return false;

            TranslateMessage (&message);
            DispatchMessageW (&message);
        }

        return true;
    }

private:
    static constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

    static LRESULT CALLBACK handleMessage (HWND target, UINT message, WPARAM first, LPARAM second)
    {
        if (message != WM_CLOSE)
            return DefWindowProcA (target, message, first, second);

        // The window has to outlive the editor in it.
        PostQuitMessage (0);
        return 0;
    }

    HWND window;
};
} // namespace

std::unique_ptr<EditorWindow> EditorWindow::create (const char* title)
{
    return std::make_unique<Win32Window> (title);
}
} // namespace marvolen::host

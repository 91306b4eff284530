// The editor, in a window of the host's own: only on Windows, where the tests replace the system's DXGI.

#include "Failure.h"
#include "Instance.h"
#include "Scenario.h"

#ifdef _WIN32
#include <atomic>
#include <iostream>
#include <thread>

#include <windows.h>

namespace marvolen::rawhost
{
namespace
{
LRESULT CALLBACK handleWindowMessage (HWND window, UINT message, WPARAM first, LPARAM second)
{
    return message == WM_CLOSE ? 0 : DefWindowProcW (window, message, first, second);
}

/** Opens the editor in a window, then follows the lines on the standard input: "set INDEX VALUE" sets a parameter,
    "close" closes the editor and its window and ends. Says what it did after each step. */
void editor (const std::string& plugin)
{
    const Library library (plugin);
    Instance instance (library);
    instance.resume (usualRate, announcedBlock);

    EditorBounds* bounds = nullptr;
    instance.dispatch (opcode::editorBounds, 0, 0, &bounds);

    if (bounds == nullptr)
        fail ("no editor");

    const auto width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = handleWindowMessage;
    windowClass.hInstance = GetModuleHandleW (nullptr);
    windowClass.lpszClassName = L"MarvolenRawHost";
    RegisterClassW (&windowClass);

    constexpr DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
    RECT frame { 0, 0, width, height };
    AdjustWindowRect (&frame, style, FALSE);
    auto* window =
        CreateWindowW (windowClass.lpszClassName, L"Marvolen", style | WS_VISIBLE, 0, 0, frame.right - frame.left,
                       frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    instance.dispatch (opcode::editorOpen, 0, 0, window);
    std::cout << "editor open: " << width << " x " << height << std::endl;

    std::atomic<bool> lineWaiting { false };
    std::string line;
    const auto readLine = [&]
    {
        std::thread (
            [&]
            {
                if (! std::getline (std::cin, line))
                    line = "close";
                lineWaiting = true;
            })
            .detach();
    };

    for (readLine();; Sleep (10))
    {
        for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
        }

        instance.dispatch (opcode::editorIdle);

        if (! lineWaiting.exchange (false))
            continue;

        if (line.rfind ("set ", 0) == 0)
        {
            const auto space = line.find (' ', 4);
            (*instance).setParameter (&*instance, std::stoi (line.substr (4, space - 4)),
                                      std::stof (line.substr (space)));
            std::cout << "set" << std::endl;
            readLine();
        }
        else
        {
            break;
        }
    }

    instance.dispatch (opcode::editorClose);
    DestroyWindow (window);
    std::cout << "closed" << std::endl;
}

constexpr Scenario table[] = {
    scenario<editor> ("editor", "PLUGIN, then lines of \"set INDEX VALUE\" and \"close\""),
};
} // namespace

const std::span<const Scenario> editorScenarios { table };
} // namespace marvolen::rawhost
#else
namespace marvolen::rawhost
{
const std::span<const Scenario> editorScenarios {};
} // namespace marvolen::rawhost
#endif

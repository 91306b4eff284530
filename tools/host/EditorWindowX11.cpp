/*
 * Gives the host a bare X11 window, on a display connection of its own, into which a plug-in can
 * put its editor. The window is created tiny and unmapped; show() sizes and maps it, and
 * handleEvents() has to be called regularly to learn that the user wants it closed. Requests end
 * in XSync, since Xlib buffers them and another connection could otherwise use the window's ID too
 * early.
 */
#include "EditorWindow.h"

#include "Failure.h"

#include <X11/Xlib.h>

namespace marvolen::host
{
namespace
{
class X11Window final : public EditorWindow
{
public:
    explicit X11Window (const char* title) : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            fail ("cannot open the display");

        // JUCE takes these for granted, but without a window manager nobody has created them.
        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_STATE", "WM_CHANGE_STATE", "_NET_WM_PING",
                                  "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
            XInternAtom (display, name, False);

        closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);
        window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
        XStoreName (display, window, title);
        // Asks the window manager to send a message on closing, rather than cut the connection.
        XSetWMProtocols (display, window, &closeRequest, 1);
        XSync (display, False);
    }

    ~X11Window() override { XCloseDisplay (display); }

    void destroy() override
    {
        XDestroyWindow (display, window);
        XSync (display, False);
    }

    // An X11 window is a number, not a pointer, so the ID itself travels in the pointer's bits.
    void* getHandle() const override { return reinterpret_cast<void*> (window); }

    void show (int width, int height) override
    {
        XResizeWindow (display, window, static_cast<unsigned> (width), static_cast<unsigned> (height));
        XMapWindow (display, window);
        XSync (display, False);
    }

    bool handleEvents() override
    {
        // Takes what is queued without waiting for more.
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);

            if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == closeRequest)
                return false;
        }

        return true;
    }

private:
    Display* display;
    Window window;
    Atom closeRequest;
};
} // namespace

std::unique_ptr<EditorWindow> EditorWindow::create (const char* title)
{
    return std::make_unique<X11Window> (title);
}
} // namespace marvolen::host

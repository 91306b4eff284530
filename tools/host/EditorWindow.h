#pragma once

#include <memory>

namespace marvolen::host
{
/** An empty native window for a plug-in to put its editor in. Sizes are those of the area inside the frame. */
class EditorWindow
{
public:
    /** Fails where there is no display. */
    static std::unique_ptr<EditorWindow> create (const char* title);

    virtual ~EditorWindow() = default;

    virtual void* getHandle() const = 0;
    virtual void show (int width, int height) = 0;

    /** Destroys the window itself; events go on being handled, as in a host that stays open. */
    virtual void destroy() = 0;

    /** Handles what has come in; false once the user has asked to close the window. */
    virtual bool handleEvents() = 0;
};
} // namespace marvolen::host

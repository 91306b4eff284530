#pragma once

#include <string>

namespace marvolen::tools
{
/** An empty home folder while it lives, so that the plug-in neither reads nor changes the user's settings. */
class TemporaryHome
{
public:
    /** The folder's name begins with the prefix. Throws if it cannot be made. */
    explicit TemporaryHome (const std::string& prefix);
    ~TemporaryHome();

    TemporaryHome (const TemporaryHome&) = delete;
    TemporaryHome& operator= (const TemporaryHome&) = delete;

private:
    std::string path;
};
} // namespace marvolen::tools

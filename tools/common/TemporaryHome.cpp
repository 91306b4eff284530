/*
 * Makes a uniquely named folder, points HOME at it, and deletes it with its contents on
 * destruction.
 */
#include "common/TemporaryHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace marvolen::tools
{
TemporaryHome::TemporaryHome (const std::string& prefix)
    : path ((std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string())
{
    if (mkdtemp (path.data()) == nullptr)
        throw std::runtime_error ("cannot make a temporary folder");

    setenv ("HOME", path.c_str(), 1);
    // If set, this would take precedence over the .config folder in HOME.
    unsetenv ("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome()
{
    std::error_code ignored;
    std::filesystem::remove_all (path, ignored);
}
} // namespace marvolen::tools

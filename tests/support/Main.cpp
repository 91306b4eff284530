#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
std::vector<std::string> remainingOptions;

/** Gives every test an empty home folder, so that none meets the user's settings or those of another test. */
class TemporaryHome final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        path = std::filesystem::temp_directory_path() / "marvolen-test-XXXXXX";

        if (mkdtemp (path.data()) == nullptr)
            std::abort();

        setenv ("HOME", path.c_str(), 1);
        unsetenv ("XDG_CONFIG_HOME");
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        std::error_code ignored;
        std::filesystem::remove_all (path, ignored);
    }

    std::string path;
};
} // namespace

const std::vector<std::string>& marvolen::test::programOptions()
{
    return remainingOptions;
}

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    remainingOptions.assign (argv + 1, argv + argc);
    testing::UnitTest::GetInstance()->listeners().Append (new TemporaryHome); // GoogleTest owns its listeners
    return RUN_ALL_TESTS();
}

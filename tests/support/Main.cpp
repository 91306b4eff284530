#include "support/ProgramOptions.h"

#include "common/TemporaryHome.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
std::vector<std::string> remainingOptions;

/** Gives every test an empty home folder, so that none meets the user's settings or those of another test. */
class HomeForEachTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { home.emplace ("marvolen-test"); }
    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<marvolen::tools::TemporaryHome> home;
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
    testing::UnitTest::GetInstance()->listeners().Append (new HomeForEachTest); // GoogleTest owns its listeners
    return RUN_ALL_TESTS();
}

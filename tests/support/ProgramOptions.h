#pragma once

#include <string>
#include <vector>

namespace marvolen::test
{
/** The command line, without the program's name and without the options that GoogleTest has taken. */
const std::vector<std::string>& programOptions();
} // namespace marvolen::test

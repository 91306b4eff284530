#pragma once

#include <stdexcept>
#include <string>

namespace marvolen::rawhost
{
/** Ends the scenario: the host says why on its error output and exits with 1. */
[[noreturn]] inline void fail (const std::string& why)
{
    throw std::runtime_error (why);
}
} // namespace marvolen::rawhost

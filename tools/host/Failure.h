#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace marvolen::host
{
/** Ends the program with this one line. */
[[noreturn]] inline void fail (const juce::String& reason)
{
    throw std::runtime_error (reason.toStdString());
}
} // namespace marvolen::host

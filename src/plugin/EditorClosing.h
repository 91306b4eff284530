#pragma once

#include <cstdint>

namespace marvolen::editorClosing
{
/** The vendor-specific call (effVendorSpecific) by which the guard has the plug-in close its editor's dialogs before
    it passes on the host's effEditClose: "Kest", "ClsD". */
constexpr std::int32_t index = 0x4B657374;
constexpr std::intptr_t value = 0x436C7344;
} // namespace marvolen::editorClosing

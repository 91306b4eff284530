#pragma once

#include <span>
#include <string_view>

namespace marvolen
{
/** The bytes of resources/fonts/<name>.ttf, empty for an unknown name. Defined by cmake/EmbedFonts.cmake. */
std::span<const char> fontFile (std::string_view name);
} // namespace marvolen

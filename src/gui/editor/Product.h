#pragma once

#include "params/Version.h"

// What the editor says about the product, and where its links lead.
namespace marvolen::product
{
inline constexpr auto name = "Marvolen";
inline constexpr auto maker = "Kestova";
inline constexpr auto version = version::text;

inline constexpr auto homePage = "https://kestova.example/";
inline constexpr auto manualPage = "https://kestova.example/marvolen/manual";
inline constexpr auto contactPage = "https://kestova.example/contact";
} // namespace marvolen::product

#pragma once

#include "abuse/AbuseRun.h"

#include <string>

namespace marvolen::test
{
/** The bytes, changed in one to four places in the ways that damaged or hostile files differ from good ones: flipped
    bits, stray markup, cuts, repeats, wild numbers, deep nesting, huge values and renamed elements. */
std::string mutate (std::string bytes, Dice& dice);
} // namespace marvolen::test

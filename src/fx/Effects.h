#pragma once

#include "fx/FxProcBase.h"
#include "params/FxType.h"

#include <memory>

namespace marvolen
{
/** A new effect of this type, at its default settings. */
std::unique_ptr<ZuFxLib_FxProcBase> createEffect (FxType type);
} // namespace marvolen

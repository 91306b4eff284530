#pragma once

namespace marvolen::test
{
long allocationsOnThisThread();

/** How often the action asks for heap memory, through new or malloc. */
template <typename Action>
long countAllocations (Action&& action)
{
    const long before = allocationsOnThisThread();
    action();
    return allocationsOnThisThread() - before;
}
} // namespace marvolen::test

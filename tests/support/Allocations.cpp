/*
 * Counts each thread's heap requests by standing in the allocator's way: through the sanitizers'
 * hook where they are compiled in, and otherwise by defining malloc, calloc and realloc over
 * glibc's. The count only grows, so callers compare two readings.
 */
#include "support/Allocations.h"

#include <cstddef>

namespace
{
thread_local long allocations = 0;
}

long marvolen::test::allocationsOnThisThread()
{
    return allocations;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own the allocator, and report to this hook.
extern "C" [[gnu::visibility ("default")]] void __sanitizer_malloc_hook (const volatile void*, std::size_t)
{
    ++allocations;
}

#else

#pragma GCC visibility push(default)
extern "C"
{
    // glibc's own entry points; calling malloc from the replacements below would lead back into
    // them without end.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        ++allocations;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_realloc (memory, size);
    }
}
#pragma GCC visibility pop

#endif

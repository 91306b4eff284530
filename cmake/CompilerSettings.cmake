set(MARVOLEN_SANITIZE "" CACHE STRING "Value of -fsanitize=; empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Every target does the same single-precision arithmetic, so that all three binaries sound alike.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off)

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    # 32-bit hosts call in with a stack aligned to 4 bytes only.
    add_compile_options(-mstackrealign)
    # The heap there aligns to 8 bytes, while the compiler would count on the 16 that SSE members need.
    add_compile_options(-faligned-new=8)
endif()

if(WIN32)
    add_link_options(-static)
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(MARVOLEN_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -DNDEBUG -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${MARVOLEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${MARVOLEN_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings the cache serves files that use a precompiled header, and other checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What our own code, unlike JUCE, is held to.
add_library(marvolen_warnings INTERFACE)
target_compile_options(marvolen_warnings INTERFACE -Wall -Wextra -Werror)

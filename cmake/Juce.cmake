# JUCE's modules as one static library, marvolen_juce. JUCE's own CMake package refuses 32-bit targets.
find_path(JUCE_MODULES_DIR juce_core/juce_core.h PATHS /usr/share/juce/modules NO_DEFAULT_PATH REQUIRED)

set(juce_modules core events data_structures graphics gui_basics gui_extra audio_basics audio_processors dsp
    audio_formats)

add_library(marvolen_juce STATIC)
target_include_directories(marvolen_juce SYSTEM PUBLIC ${JUCE_MODULES_DIR})
target_compile_options(marvolen_juce PRIVATE -w)
target_compile_definitions(marvolen_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_USE_DIRECTWRITE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_WEB_BROWSER=0)

# Writes a changed copy of one of a module's files into the build folder, and sets result to its path. Takes one or
# more pairs of a pattern and its replacement; each pattern must be found.
function(adapt_juce_file result module file)
    file(READ ${JUCE_MODULES_DIR}/juce_${module}/${file} adapted)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last} 2)
        math(EXPR next "${index} + 1")
        # Read one by one: a list of the arguments would split them at their semicolons.
        set(before "${adapted}")
        string(REGEX REPLACE "${ARGV${index}}" "${ARGV${next}}" adapted "${before}")
        if(adapted STREQUAL before)
            message(FATAL_ERROR "${file} is not the one of JUCE 7.0.5: no \"${ARGV${index}}\"")
        endif()
    endforeach()
    set(copy ${PROJECT_BINARY_DIR}/${file})
    file(GENERATE OUTPUT ${copy} CONTENT "${adapted}")
    set_source_files_properties(${copy} PROPERTIES INCLUDE_DIRECTORIES ${JUCE_MODULES_DIR}/juce_${module})
    set(${result} ${copy} PARENT_SCOPE)
endfunction()

foreach(module IN LISTS juce_modules)
    set(source ${JUCE_MODULES_DIR}/juce_${module}/juce_${module}.cpp)
    if(WIN32 AND module STREQUAL "graphics")
        # Without the PNG and JPEG loaders; see platform/NoImageCodecs.cpp.
        adapt_juce_file(source graphics juce_graphics.cpp "#include \"image_formats/juce_(PNG|JPEG)Loader.cpp\"" "")
    elseif(WIN32 AND module STREQUAL "gui_basics")
        # JUCE repaints only after a vertical blank. Where it cannot wait for one, as under Wine, it never would; so
        # it waits 16 ms instead. Where DXGI makes no factory (a remote session, no usable display adapter) or finds
        # no output on the window's monitor, a thread without an output does the same.
        adapt_juce_file(windowing gui_basics native/juce_win32_Windowing.cpp
            "(output->WaitForVBlank\\(\\) == S_OK)\\)" "(output != nullptr && \\1) || ! wait (16))"
            "monitor = getMonitorFromOutput \\(output\\);" "if (output != nullptr) \\0"
            "while \\(factory->EnumAdapters" "while (factory != nullptr && factory->EnumAdapters"
            "(\\+\\+i;\n +}\n +}\n)( +}\n\n +void removeListener \\(const VBlankListener& listener\\))"
            "\\1\n        threads.emplace_back (std::make_unique<VSyncThread> (nullptr, monitor, listener));\n\\2")
        adapt_juce_file(source gui_basics juce_gui_basics.cpp "\"native/juce_win32_Windowing.cpp\"" "\"${windowing}\"")
    endif()
    target_sources(marvolen_juce PRIVATE ${source})
    target_compile_definitions(marvolen_juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

if(WIN32)
    target_sources(marvolen_juce PRIVATE platform/NoImageCodecs.cpp)
    target_link_libraries(marvolen_juce PRIVATE z uuid wsock32 wininet version ole32 ws2_32 oleaut32 imm32 comdlg32
        shlwapi rpcrt4 winmm dxgi)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_compile_options(marvolen_juce PUBLIC -include${PROJECT_SOURCE_DIR}/platform/JuceOnMinGW32.h)
    endif()
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(juce_system_libraries REQUIRED IMPORTED_TARGET freetype2 libpng libjpeg zlib)
    target_link_libraries(marvolen_juce PRIVATE PkgConfig::juce_system_libraries dl pthread)
endif()

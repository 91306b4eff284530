# Puts every font of resources/fonts into the library marvolen_font_files, behind gui/lookandfeel/FontFiles.h.
# The assembler reads the files itself, which takes no time and works alike for all three binaries.
file(GLOB font_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/fonts/*.ttf)

if(WIN32)
    set(font_section [[.rdata, "dr"]])
else()
    set(font_section ".rodata")
endif()

foreach(file IN LISTS font_files)
    cmake_path(GET file STEM name)
    string(MAKE_C_IDENTIFIER "marvolen_font_${name}" symbol)
    string(APPEND font_definitions
        "asm (R\"(.section ${font_section}\n.balign 16\n${symbol}: .incbin \"${file}\"\n${symbol}_end:\n.text)\");\n"
        "extern const char ${symbol}[] asm (\"${symbol}\"), ${symbol}_end[] asm (\"${symbol}_end\");\n")
    string(APPEND font_lookups "    if (name == \"${name}\") return { ${symbol}, ${symbol}_end };\n")
endforeach()

set(font_source ${PROJECT_BINARY_DIR}/generated/FontFiles.cpp)
file(CONFIGURE OUTPUT ${font_source} @ONLY CONTENT [[
#include "gui/lookandfeel/FontFiles.h"

@font_definitions@
std::span<const char> marvolen::fontFile (std::string_view name)
{
@font_lookups@    return {};
}
]])

add_library(marvolen_font_files STATIC ${font_source})
target_include_directories(marvolen_font_files PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_source_files_properties(${font_source} PROPERTIES OBJECT_DEPENDS "${font_files}")

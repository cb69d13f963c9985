# Turns files into a C++ source and header that hold their bytes, so that the program
# carries them without reading the disk. Run in script mode:
#
#   cmake -DHEADER=<h> -DSOURCE=<cpp> -DNAMESPACE=<ns> -DINCLUDE=<include of h>
#         -DFILES=<file;file...> -P embed_files.cmake
#
# Each file becomes a std::string_view named after it in lowerCamelCase: live.css is
# liveCss, race.html is raceHtml.

set(declarations "")
set(definitions "")
foreach(file IN LISTS FILES)
    get_filename_component(name "${file}" NAME)
    string(REGEX REPLACE "[^A-Za-z0-9]+" ";" words "${name}")
    set(symbol "")
    foreach(word IN LISTS words)
        if(symbol STREQUAL "")
            set(symbol "${word}")
        else()
            string(SUBSTRING "${word}" 0 1 first)
            string(SUBSTRING "${word}" 1 -1 rest)
            string(TOUPPER "${first}" first)
            set(symbol "${symbol}${first}${rest}")
        endif()
    endforeach()
    file(READ "${file}" bytes HEX)
    string(LENGTH "${bytes}" hexLength)
    math(EXPR size "${hexLength} / 2")
    # Sixteen bytes a line. A trailing zero keeps the array valid when the file is empty;
    # it is not counted.
    string(REPEAT "[0-9a-f]" 32 line)
    string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND declarations "extern const std::string_view ${symbol}; // ${name}\n")
    string(APPEND definitions
        "namespace {\nconstexpr char ${symbol}Bytes[] = {\n    ${bytes}'\\0'};\n}\n"
        "const std::string_view ${symbol}{${symbol}Bytes, ${size}};\n\n")
endforeach()

string(CONCAT header "// Generated at build time from the embedded files; do not edit.\n#pragma once\n\n"
    "#include <string_view>\n\nnamespace ${NAMESPACE} {\n\n${declarations}\n}\n")
string(CONCAT source "// Generated at build time; do not edit.\n#include \"${INCLUDE}\"\n\n"
    "namespace ${NAMESPACE} {\n\n${definitions}}\n")
# Written only when changed, so that an unchanged file rebuilds nothing.
file(CONFIGURE OUTPUT "${HEADER}" CONTENT "${header}" @ONLY)
file(CONFIGURE OUTPUT "${SOURCE}" CONTENT "${source}" @ONLY)

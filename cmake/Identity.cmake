# Reads a text of the program's identity (its title, its web page) from its
# one home in the sources, assets/identity.h, so that the packages and the
# Windows program's resources say what the program itself says.
function(tt_identity constant variable)
    file(STRINGS ${PROJECT_SOURCE_DIR}/assets/identity.h line REGEX " ${constant} = \"")
    string(REGEX REPLACE ".* ${constant} = \"([^\"]*)\".*" "\\1" value "${line}")
    if(value STREQUAL "" OR value STREQUAL line)
        message(FATAL_ERROR "assets/identity.h holds no text ${constant}")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# Writes a packaged text whose source holds @TT_MAKERS_PAGE@ where the
# maker's web page goes, so the licence and the metainfo name the page the
# program opens.
function(tt_with_makers_page source output)
    tt_identity(MakersWebPage TT_MAKERS_PAGE)
    configure_file(${source} ${output} @ONLY)
endfunction()

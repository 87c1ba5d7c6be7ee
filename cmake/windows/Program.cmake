# The Windows program: a window program (no console of its own) with its
# icon, version information and manifest compiled in.

# The program's title, read from its one home in the sources, and maker.
include(${CMAKE_CURRENT_LIST_DIR}/../Identity.cmake)
tt_identity(ProgramTitle TT_TITLE)
set(TT_MAKER "The Torvane Tallimar team")
set(TT_COPYRIGHT "Copyright (C) ${TT_MAKER}")

set(TT_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)
set(TT_WINDOWS_ICON ${CMAKE_BINARY_DIR}/tools/pictures/icons/program.ico)
set(TT_WINDOWS_MANIFEST ${TT_WINDOWS_DIR}/torvane-tallimar.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/torvane-tallimar.manifest.in ${TT_WINDOWS_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/torvane-tallimar.rc.in
               ${TT_WINDOWS_DIR}/torvane-tallimar.rc @ONLY)

target_sources(torvane-tallimar PRIVATE ${TT_WINDOWS_DIR}/torvane-tallimar.rc)
set_source_files_properties(${TT_WINDOWS_DIR}/torvane-tallimar.rc TARGET_DIRECTORY torvane-tallimar
    PROPERTIES OBJECT_DEPENDS "${TT_WINDOWS_ICON};${TT_WINDOWS_MANIFEST}")
set_target_properties(torvane-tallimar PROPERTIES WIN32_EXECUTABLE ON)

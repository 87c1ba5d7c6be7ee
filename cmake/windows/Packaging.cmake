# The Windows program's packages, made by cpack: an installer (NSIS) and a
# portable zip of the same folder. The program is one file; beside it only
# its licence and the uninstaller.
include(${CMAKE_CURRENT_LIST_DIR}/Program.cmake)

set(TT_PACKAGE torvane-tallimar)
install(TARGETS torvane-tallimar RUNTIME DESTINATION .)
tt_with_makers_page(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${CMAKE_BINARY_DIR}/copyright)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION . RENAME copyright.txt)
# The Start menu's and uninstaller's icon, as a file Windows can read.
install(FILES ${TT_WINDOWS_ICON} DESTINATION . RENAME torvane-tallimar.ico)

set(CPACK_PACKAGE_NAME ${TT_PACKAGE})
set(CPACK_PACKAGE_VENDOR "${TT_MAKER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the Names of Allah that belong to your name")
tt_identity(MakersWebPage CPACK_PACKAGE_HOMEPAGE_URL)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${TT_TITLE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${TT_APP_ID}")
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
# The names the packages' files take (setup.exe, portable zip) and where the
# installer's own script comes from are set per generator.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageNames.cmake)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

# What the installer's script is given beyond CPack's own.
set(CPACK_NSIS_DISPLAY_NAME "${TT_TITLE}")
set(CPACK_NSIS_PACKAGE_NAME "${TT_TITLE}")
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_NSIS_MUI_ICON ${TT_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TT_WINDOWS_ICON})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(TT_NSIS_URDU_TITLE "تروانے تلیمار")
set(TT_NSIS_PROGRAM_ID "${TT_APP_ID}")
set(TT_NSIS_LICENSE ${CMAKE_BINARY_DIR}/copyright)
set(TT_NSIS_WELCOME
    "Compose your name from the 28 Arabic letters; ${TT_TITLE} adds up their Abjad values and finds the Names of Allah that share your name's value, to recite them.")
# CPack hands only variables whose names begin CPACK_ on to the script.
foreach(var TT_NSIS_URDU_TITLE TT_NSIS_PROGRAM_ID TT_NSIS_LICENSE TT_NSIS_WELCOME)
    set(CPACK_${var} "${${var}}")
endforeach()
include(CPack)

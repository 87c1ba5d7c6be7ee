# Installation as a desktop application, and a Debian package built by cpack
# whose dependencies dpkg-shlibdeps works out from the program's libraries.
# TT_APP_ID, the program's id on the desktop, is set at the top of the project.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Identity.cmake)

set(TT_PACKAGE torvane-tallimar)
set(TT_LAUNCHER_ICONS ${CMAKE_BINARY_DIR}/tools/pictures/icons)
set(TT_PACKAGE_DOCS ${CMAKE_INSTALL_DATADIR}/doc/${TT_PACKAGE})

install(TARGETS torvane-tallimar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${TT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
tt_with_makers_page(${PROJECT_SOURCE_DIR}/assets/desktop/${TT_APP_ID}.metainfo.xml.in
                    ${CMAKE_BINARY_DIR}/${TT_APP_ID}.metainfo.xml)
install(FILES ${CMAKE_BINARY_DIR}/${TT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 96 128)
    install(FILES ${TT_LAUNCHER_ICONS}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TT_APP_ID}.png)
endforeach()

# The manual page and the changelog are compressed as Debian keeps them:
# gzip at its best, without a time stamp, so the package is reproducible.
set(TT_COMPRESSED ${CMAKE_BINARY_DIR}/compressed)
add_custom_command(
    OUTPUT ${TT_COMPRESSED}/${TT_PACKAGE}.1.gz ${TT_COMPRESSED}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TT_COMPRESSED}
    COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/docs/${TT_PACKAGE}.1' > '${TT_COMPRESSED}/${TT_PACKAGE}.1.gz'"
    COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/cmake/debian/changelog' > '${TT_COMPRESSED}/changelog.gz'"
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${TT_PACKAGE}.1 ${PROJECT_SOURCE_DIR}/cmake/debian/changelog
    VERBATIM)
add_custom_target(compressed-docs ALL
    DEPENDS ${TT_COMPRESSED}/${TT_PACKAGE}.1.gz ${TT_COMPRESSED}/changelog.gz)
install(FILES ${TT_COMPRESSED}/${TT_PACKAGE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
tt_with_makers_page(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${CMAKE_BINARY_DIR}/copyright)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${TT_COMPRESSED}/changelog.gz
        DESTINATION ${TT_PACKAGE_DOCS})

set(CPACK_PACKAGE_NAME ${TT_PACKAGE})
set(CPACK_PACKAGE_VENDOR "The Torvane Tallimar team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the Names of Allah that belong to your name")
# The package's long description, in lines short enough for apt and dpkg.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Compose your name from the 28 Arabic letters on an on-screen keyboard."
    "Each letter carries its Abjad value, and the name's value is their sum."
    "Torvane Tallimar finds the Names of Allah whose value equals it, alone or"
    "as a pair of two Names, at most seven, and shows them as calligraphy for"
    "you to recite. An illustrated booklet in Urdu and Arabic, in four"
    "sections, tells of the Greatest Name.")
set(CPACK_PACKAGE_CONTACT "The Torvane Tallimar team <team@example.org>")
# The page the program opens is the package's home page.
tt_identity(MakersWebPage CPACK_PACKAGE_HOMEPAGE_URL)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Debian's libqt6gui6 carries the X11 window-system plugin itself, so the
# libraries the program links name everything it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plugin, for a Wayland desktop without XWayland; ALSA's library,
# which the tone loads when it first sounds and stays silent without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libasound2")
include(CPack)

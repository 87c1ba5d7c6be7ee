# Installation as a desktop application, and a Debian package built by cpack
# whose dependencies dpkg-shlibdeps works out from the program's libraries.
include(GNUInstallDirs)

set(TT_APP_ID org.example.TorvaneTallimar)
set(TT_PICS ${CMAKE_BINARY_DIR}/tools/pictures/pics)

install(TARGETS torvane-tallimar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${TT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${TT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TT_PICS}/Icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME ${TT_APP_ID}.png)
install(FILES ${TT_PICS}/Icon@2x.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/96x96/apps RENAME ${TT_APP_ID}.png)

set(CPACK_PACKAGE_NAME torvane-tallimar)
set(CPACK_PACKAGE_VENDOR "The Torvane Tallimar team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the Names of Allah that belong to your name")
set(CPACK_PACKAGE_CONTACT "The Torvane Tallimar team <team@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.example.org/")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Debian's libqt6gui6 carries the X11 window-system plugin itself, so the
# libraries the program links name everything it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package that CPack builds from the same rules.
set(ZARVEL_BINDIR bin CACHE STRING "Folder under the prefix for the executable; the package uses games")
install(TARGETS zarvel RUNTIME DESTINATION ${ZARVEL_BINDIR})
install(FILES res/zarvel.desktop DESTINATION share/applications)
install(FILES res/org.zarvel.Zarvel.metainfo.xml DESTINATION share/metainfo)
install(FILES res/zarvel-mime.xml DESTINATION share/mime/packages RENAME zarvel.xml)
foreach(size 16 32 48 64 128 256)
  install(FILES res/icons/${size}x${size}/zarvel.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES res/icons/scalable/zarvel.svg DESTINATION share/icons/hicolor/scalable/apps)

# Debian keeps manual pages compressed, without a time stamp so the package builds the same each time.
add_custom_command(OUTPUT zarvel.6.gz COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/res/zarvel.6 > zarvel.6.gz
                   DEPENDS res/zarvel.6 VERBATIM)
add_custom_target(manual ALL DEPENDS zarvel.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarvel.6.gz DESTINATION share/man/man6)
install(FILES LICENSE DESTINATION share/doc/zarvel RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvel)
set(CPACK_PACKAGE_CONTACT "Zarvel developers <dev@zarvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based colony economy game")
set(CPACK_PACKAGE_DESCRIPTION "You are the elder of a colony on a 15x15 map: put up buildings paid in five
resources, staff them with colonists of the matching trade, take a census,
retrain colonists at a school, and end each year with the turn button.
The interface is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zarvel.org/)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary itself; the Qt plugins, translations and font it loads at run time do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6charts6, qt6-qpa-plugins, qt6-translations-l10n, fonts-paratype")
include(CPack)

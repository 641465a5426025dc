# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB in the build folder, or scripts/package):
# one package with everything the install rules put into the prefix, for /usr.
# dpkg-shlibdeps (package dpkg-dev) derives the dependencies on the Qt 6 and
# C++ runtime libraries from the programs; what they load or read without
# linking it is named here: Qt's platform plugins and the Liberation fonts.
set(LK_PACKAGE_MAINTAINER "Werkstoffkunde-Lernprogramme <lernprogramme@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${LK_DEVELOPER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernprogramme zur Werkstoffkunde und Werkstoffprüfung")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The programs are built with debug information; the package does not carry
# it: CPack strips them, and packaging/strip.cmake keeps their debug
# information in package/debug/ and drops the .comment and .note sections.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
list(JOIN _lk_installed ", " _lk_list)
# CPack puts CPACK_PACKAGE_DESCRIPTION_SUMMARY in the first line, this below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Deutschsprachige Lernprogramme zur Werkstoffkunde und Werkstoffprüfung:
Zerstörungsfreie Werkstoffprüfung, Zustandsschaubilder und Wärmebehandlung,
Mechanische Werkstoffprüfung und Metallographie.
.
Programme: ${_lk_list}.")

include(CPack)

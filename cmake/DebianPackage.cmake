# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package, made by `cpack -G DEB` in a build folder (scripts/package does it).
# The libraries the program links come from dpkg-shlibdeps; the packages listed here are
# those the program needs without linking them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaleoform)
set(CPACK_PACKAGE_VENDOR Kaleoform)
set(CPACK_PACKAGE_CONTACT "Kaleoform <dev@kaleoform.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fotodruck: bis zu vier Fotos gemeinsam auf ein A4-Blatt")
set(CPACK_PACKAGE_DESCRIPTION
"Kaleoform sammelt bis zu vier Bilder aus Bilddateien (JPEG, PNG, HEIC und
HEIF, TIFF, WebP, BMP, GIF, EMF, WMF), aus der Zwischenablage oder von einem
Scanner, gibt jedem eines von neun Druckformaten von 7 cm x 10 cm bis
13 cm x 18 cm und ordnet sie selbst auf einem A4-Blatt an. Ein einzelnes Bild
druckt es auch auf einer ganzen Seite oder als Bogen mit 30 Passbildern.
Gedruckt wird über CUPS oder in eine PDF-Datei, eingelesen über SANE.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries (Qt 6): the fonts of the windows and of metafile text with
# fontconfig's rules that draw Arial, Times New Roman and Courier New in faces of the same
# widths, Qt's readers of TIFF and WebP files, the German texts of Qt's own dialogs, the opener
# of the manual, the libraries the program loads when it first needs them (libheif, libcups),
# and SANE with its scanner drivers for the scan helper.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-urw-base35, fontconfig-config, qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils, libheif1, libcups2, libsane1")
# Printers are reached through a CUPS server; without one the program prints into PDF files.
# For those three faces fontconfig prefers Liberation's to the URW ones when both are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, fonts-liberation2")

# What Debian wants beside every package's files: the licences in the machine-readable format
# and the history, compressed without a time stamp. The history's newest entry is the version
# being built, so a new version cannot be packaged without saying what it changed.
set(debian_doc_folder ${CMAKE_INSTALL_DATADIR}/doc/kaleoform)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^kaleoform \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog begins with \"${changelog_head}\", not with an entry "
    "for version ${PROJECT_VERSION}")
endif()
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  COMMENT "Compressing the package's changelog"
)
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${changelog_gz} DESTINATION ${debian_doc_folder})

include(CPack)

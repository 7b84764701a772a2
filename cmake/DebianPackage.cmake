# The Debian package, made by `cpack -G DEB` in a build folder (scripts/package does it).
# The libraries the program links come from dpkg-shlibdeps; the packages listed here are
# those the program needs without linking them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaleoform)
set(CPACK_PACKAGE_VENDOR Kaleoform)
set(CPACK_PACKAGE_CONTACT "Kaleoform <dev@kaleoform.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fotodruck: bis zu vier Fotos gemeinsam auf ein A4-Blatt")
set(CPACK_PACKAGE_DESCRIPTION
"Kaleoform sammelt bis zu vier Bilder aus Bilddateien (GIF, EMF, WMF, BMP,
JPEG), aus der Zwischenablage oder von einem Scanner, gibt jedem eines von
neun Druckformaten von 7 cm x 10 cm bis 13 cm x 18 cm und ordnet sie selbst
auf einem A4-Blatt an. Ein einzelnes Bild druckt es auch auf einer ganzen
Seite oder als Bogen mit 30 Passbildern.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries (Qt 6, CUPS, libemf2svg, libheif): the fonts of the windows and
# of metafile text, Qt's readers of TIFF and WebP files, the German texts of Qt's own dialogs,
# the opener of the manual, and SANE with its scanner drivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-urw-base35, qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils, libsane1")
# Printers are reached through a CUPS server; without one the program prints into PDF files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")

include(CPack)

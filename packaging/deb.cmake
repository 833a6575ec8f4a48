# `cmake --build build --target package` makes tarvel_<version>_<arch>.deb.
include(GNUInstallDirs)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VENDOR "Das Tarvel-Team")
set(CPACK_PACKAGE_CONTACT "Das Tarvel-Team <tarvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fotos eines Ordners mit fortlaufender Nummer umbenennen")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarvel benennt die Fotos eines Ordners in einem Zug um: gemeinsamer\n\
Namensbestandteil, fortlaufende Nummer mit führenden Nullen und die Endung\n\
in Kleinbuchstaben. Keine Datei wird je ersetzt; Vorschau und Rückgängig\n\
gehören dazu, und ein unterbrochener Lauf auf einer Speicherkarte wird beim\n\
nächsten Öffnen des Ordners zu Ende geführt. Die Oberfläche ist deutsch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarvel.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Linking names Qt's print support, whose package holds the CUPS plugin
# that lists the system's printers, and libcups. What it cannot show: the
# window system plugin, the faces that stand in for the window's fonts,
# Qt's German texts and the start-up sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n, sound-theme-freedesktop")
# Printers on this machine, and the program that opens the window without a screen.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf, xvfb")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What Debian asks of every package: who may use it and what changed.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tarvel)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(package_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir})

include(CPack)

# The Debian package, made by CPack from the install rules:
#
#   cmake --build build --target package      ->  build/kolovrat_<version>_<arch>.deb
#
# Debian's places for a game: the executable in /usr/games, its data in
# /usr/share/games/kolovrat (both set by KOLOVRAT_INSTALL_BINDIR and KOLOVRAT_INSTALL_DATADIR),
# the guide and the copyright in /usr/share/doc/kolovrat.
set(KOLOVRAT_MAINTAINER "Vývojáři projektu Kolovrat <kolovrat@users.noreply.github.com>" CACHE STRING
    "Maintainer of the Debian package")
set(KOLOVRAT_HOMEPAGE "https://github.com/kolovrat/kolovrat" CACHE STRING "The game's home page")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME kolovrat)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Vývojáři projektu Kolovrat")
set(CPACK_PACKAGE_CONTACT "${KOLOVRAT_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KOLOVRAT_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)

# The first line is the synopsis; the rest is reformatted by CPack into the control file's
# extended description (a blank line starts a paragraph).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hangman game with Czech words")
set(CPACK_PACKAGE_DESCRIPTION [[
Kolovrat picks a Czech word or phrase and shows only its first and last
letter; guess the others one at a time with the mouse or the keyboard.
Letters with diacritics count as their base letter. Every miss adds a piece
to the gallows, and the tenth miss on one word ends the game. Uncovered
letters and guessed words earn points, and the ten best scores are kept
with the players' names. Thousands of words and phrases and several
appearances come with the game; a player may use a word list and appearances
of their own.

Kolovrat je šibenice s českými slovy. Hra ukáže první a poslední písmeno
tajenky, ostatní hádáte myší nebo z klávesnice. Písmena s diakritikou se
počítají k základnímu písmenu. Každá chyba přidá kus šibenice a desátá chyba
na jednom slově hru ukončí. Deset nejlepších výsledků si hra pamatuje se jmény
hráčů. Hra má tisíce tajenek a několik vzhledů; můžete si přidat vlastní
seznam slov i vlastní vzhled.
]])

set(CPACK_DEBIAN_PACKAGE_NAME kolovrat)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KOLOVRAT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KOLOVRAT_HOMEPAGE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The Qt libraries and libxcb come from dpkg-shlibdeps. What it cannot see: Qt loads its
# platform plugin (X11) at run time, the Czech texts of Qt's own dialogs come from the
# translations, and the labels need a font with the Czech letters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/BalicekCpack.cmake")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
# Control files only root may change, as dpkg expects.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# The Debian packages, made by CPack from the install rules' two components:
#
#   cmake --build build --target package      ->  build/kolovrat_<version>_<arch>.deb
#                                                 build/kolovrat-data_<version>_all.deb
#
# Debian's places for a game: the executable in /usr/games, its data in
# /usr/share/games/kolovrat (both set by KOLOVRAT_INSTALL_BINDIR and KOLOVRAT_INSTALL_DATADIR),
# the guide in /usr/share/doc/kolovrat. The data is the same on every architecture, and most
# of the bytes, so it is a package of its own that the game depends on at exactly its version.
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

# Each package's description: the first line is its synopsis, the rest is reformatted by
# CPack into the control file's extended description (a blank line starts a paragraph). No
# CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put that one synopsis before both.
set(CPACK_DEBIAN_KOLOVRAT_DESCRIPTION [[
hangman game with Czech words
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

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kolovrat data)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_KOLOVRAT_PACKAGE_NAME kolovrat)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME kolovrat-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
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
set(CPACK_DEBIAN_KOLOVRAT_PACKAGE_DEPENDS
    "kolovrat-data (= ${PROJECT_VERSION}), qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
# Up to 1.1.0 the data came in the package kolovrat itself: the new data package takes its
# files over, and an old kolovrat cannot stay beside it.
set(CPACK_DEBIAN_DATA_PACKAGE_REPLACES "kolovrat (<< 1.1.1)")
set(CPACK_DEBIAN_DATA_PACKAGE_BREAKS "kolovrat (<< 1.1.1)")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION [[
hangman game with Czech words - data
Kolovrat picks a Czech word or phrase and shows only its first and last
letter; guess the others one at a time with the mouse or the keyboard.

This package holds the game's data, the same on every architecture: the word
list, the appearances, the high-score table a new player starts from, and the
player's guide.

Tato data hry Kolovrat jsou stejná pro všechny architektury: seznam tajenek,
vzhledy, výchozí tabulka nejlepších výsledků a průvodce hráče.
]])
# The packaging stamps its members with the build's SOURCE_DATE_EPOCH (cmake/CasZdroju.cmake)
# unless cpack is given one.
set(CPACK_KOLOVRAT_SOURCE_DATE_EPOCH "${KOLOVRAT_SOURCE_DATE_EPOCH}")
# Control files only root may change, as dpkg expects.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

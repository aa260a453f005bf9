#!/usr/bin/env bash
# Installs what is missing on Debian 12 and builds the game into build/ (with Data beside
# the executable). Sourced by play.sh and test.sh; safe to run again.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KOLOVRAT_BUILD_DIR:-$ROOT/build}

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick
    appstream desktop-file-utils
    clang libclang-rt-dev
)

source "$ROOT/scripts/packages.sh"
install_missing "${PACKAGES[@]}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD"

#!/usr/bin/env bash
# Installs only what building and running the game needs (on Debian 12), builds the game
# into build/ with its Data folder beside it, and starts it. The tests are not built.
# A rebuild keeps the player's files in build/Data: see cmake/LayData.cmake.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KOLOVRAT_BUILD_DIR:-$ROOT/build}

source "$ROOT/scripts/packages.sh"
install_missing "${PLAY_PACKAGES[@]}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOLOVRAT_TESTS=OFF -DKOLOVRAT_BENCHMARKS=OFF
cmake --build "$BUILD" --target kolovrat
exec "$BUILD/kolovrat" "$@"

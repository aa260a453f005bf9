#!/usr/bin/env bash
# Installs everything the tests need as well (on Debian 12 or 13), builds the game, the tests and
# the benchmarks into build/ and runs every test: the logic and window tests, the real
# program under Xvfb, the pictures, the word list, the desktop files and the Debian package;
# then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KOLOVRAT_BUILD_DIR:-$ROOT/build}

source "$ROOT/scripts/packages.sh"
install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Configures and builds one folder; the options are given every time, so that a folder
# configured by play.sh gets its tests back.
build() {
    local folder=$1
    shift
    cmake -S "$ROOT" -B "$folder" -G Ninja -DKOLOVRAT_TESTS=ON "$@"
    cmake --build "$folder"
}

build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLOVRAT_BENCHMARKS=ON
(cd "$BUILD" && ctest --output-on-failure -j2)

if [ "${KOLOVRAT_SKIP_SANITIZERS:-0}" != 1 ]; then
    SAN="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    # The reproducibility test builds its own clones, whatever this build's flags: once is enough.
    build "$ROOT/build-sanitizers" -DCMAKE_BUILD_TYPE=Debug -DKOLOVRAT_BENCHMARKS=OFF -DKOLOVRAT_TEST_REPRODUKCE=OFF \
        "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_EXE_LINKER_FLAGS=$SAN"
    # Qt's own libraries are not instrumented; leaks they keep until exit are theirs.
    (cd "$ROOT/build-sanitizers" &&
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)
fi

#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the game and runs every test:
# the logic and window tests, the real program under Xvfb, the picture and packaging
# checks; then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$ROOT/scripts/setup.sh"
(cd "${KOLOVRAT_BUILD_DIR:-$ROOT/build}" && ctest --output-on-failure -j2)

if [ "${KOLOVRAT_SKIP_SANITIZERS:-0}" != 1 ]; then
    SAN="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    KOLOVRAT_BUILD_DIR="$ROOT/build-sanitizers" "$ROOT/scripts/setup.sh" \
        -DCMAKE_BUILD_TYPE=Debug -DKOLOVRAT_BENCHMARKS=OFF \
        "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_EXE_LINKER_FLAGS=$SAN"
    # Qt's own libraries are not instrumented; leaks they keep until exit are theirs.
    (cd "$ROOT/build-sanitizers" &&
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)
fi

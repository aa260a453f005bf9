#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ with clang and runs each one for FUZZ_SECONDS
# (60 by default) on a copy of its seed corpus. Exits non-zero when any target finds a crash,
# a failed check, undefined behaviour, a leak, a timeout or an out-of-memory input; what it
# found is kept in build-fuzz/fuzz-artifacts/<target>/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KOLOVRAT_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
TARGETS=(fuzz_seznam fuzz_barvy fuzz_skore fuzz_pozice fuzz_bmp)

source "$ROOT/scripts/packages.sh"
install_missing cmake ninja-build qt6-base-dev clang libclang-rt-dev

# The libraries get coverage and the sanitizers too; the targets add the fuzzer's main at link.
# Undefined behaviour stops the run, so that libFuzzer keeps the input.
# Without Debian's hardening flags: the sanitizers watch the buffers themselves, and fortified
# functions would check them before ASan could report where.
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLOVRAT_FUZZ=ON -DKOLOVRAT_TESTS=OFF -DKOLOVRAT_BENCHMARKS=OFF \
    -DKOLOVRAT_DEBIAN_BUILDFLAGS=OFF \
    "-DCMAKE_CXX_FLAGS=$SAN"
cmake --build "$BUILD" --target "${TARGETS[@]}"

# Leak checking stays on: Qt's libraries are not instrumented, but what they keep until exit
# is still reachable and gives no reports, so detect_leaks=0 is not needed.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

found=0
summary=()
for target in "${TARGETS[@]}"; do
    # The fuzzer adds what it finds to the copy in the build folder, never to the committed seeds.
    corpus="$BUILD/fuzz-corpus/$target"
    artifacts="$BUILD/fuzz-artifacts/$target"
    log="$BUILD/fuzz-logs/$target.log"
    mkdir -p "$corpus" "$(dirname "$log")"
    cp -f "$ROOT/fuzz/corpus/$target/"* "$corpus/"
    rm -rf "$artifacts"
    mkdir -p "$artifacts"

    echo "== $target: ${FUZZ_SECONDS}s"
    status=0
    "$BUILD/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
        found=1
        result="FOUND (exit $status): $(ls -A "$artifacts" | tr '\n' ' ')"
        tail -n 60 "$log"
    else
        result="nothing found"
    fi
    line="$target: ${runs:-?} executions (${rate:-?}/s), $result"
    echo "$line"
    summary+=("$line")
done

echo
echo "== Summary (logs in $BUILD/fuzz-logs)"
printf '%s\n' "${summary[@]}"
exit $found

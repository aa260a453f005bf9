#!/usr/bin/env bash
# Reproducible packages: the committed HEAD cloned twice into two different folders, each
# clone configured, built and packaged the same way (Release, without the tests), and the
# .debs compared byte for byte. Nothing sets SOURCE_DATE_EPOCH: the build takes it from the
# last commit. Where two .debs differ, both are unpacked and the members that differ named.
#
# usage: reprodukce.sh <source folder> <cmake>
set -uo pipefail
SOURCE=$1
CMAKE=$2

command -v git > /dev/null || { echo "SKIP: git is not installed"; exit 77; }
HEAD=$(git -C "$SOURCE" rev-parse --verify -q HEAD) || { echo "SKIP: $SOURCE is not a git checkout"; exit 77; }
echo "Testing the committed HEAD $HEAD"
if [ -n "$(git -C "$SOURCE" status --porcelain --untracked-files=no)" ]; then
    echo "NOTE: the work tree has uncommitted changes; they are not in the clones and not tested"
fi

WORK=$(mktemp -d /tmp/kolovrat-reprodukce.XXXXXX)
KEEP=/tmp/kolovrat-reprodukce-failed
keep_on_failure() {
    if [ "${RESULT:-1}" -ne 0 ]; then
        rm -rf "$KEEP"
        mv "$WORK" "$KEEP" && echo "The clones, builds and unpacked packages are kept in $KEEP"
    else
        rm -rf "$WORK"
    fi
}
trap keep_on_failure EXIT

# Two folders that differ in name and in depth.
FIRST=$WORK/a/kolovrat
SECOND=$WORK/druhy/hluboko/zdroje-hry
for clone in "$FIRST" "$SECOND"; do
    mkdir -p "$(dirname "$clone")"
    git -c init.defaultBranch=reprodukce clone -q --no-checkout "$SOURCE" "$clone" && git -C "$clone" checkout -q --detach "$HEAD" ||
        { echo "FAIL: cannot clone $SOURCE into $clone"; exit 1; }
    echo "Building and packaging in $clone"
    start=$(date +%s)
    if ! env -u SOURCE_DATE_EPOCH "$CMAKE" -S "$clone" -B "$clone/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKOLOVRAT_TESTS=OFF -DKOLOVRAT_BENCHMARKS=OFF > "$clone.log" 2>&1 ||
        ! env -u SOURCE_DATE_EPOCH "$CMAKE" --build "$clone/build" -j2 --target package >> "$clone.log" 2>&1; then
        tail -n 40 "$clone.log"
        echo "FAIL: the build in $clone failed"
        exit 1
    fi
    grep -m1 'SOURCE_DATE_EPOCH' "$clone.log"
    echo "     $(($(date +%s) - start)) s"
done

# Each unpacked member is compared; a tar member is listed with its metadata, then its
# files compared one by one.
explain() {
    local one=$1 two=$2 name
    for side in one two; do
        mkdir -p "$WORK/ar-$side" && (cd "$WORK/ar-$side" && ar x "${!side}")
    done
    for name in $(ar t "$one"); do
        cmp -s "$WORK/ar-one/$name" "$WORK/ar-two/$name" && continue
        echo "     member $name differs"
        case $name in
        *.tar*)
            for side in one two; do
                mkdir -p "$WORK/tar-$side/$name"
                tar -xf "$WORK/ar-$side/$name" -C "$WORK/tar-$side/$name"
                tar --full-time -tvf "$WORK/ar-$side/$name" > "$WORK/tar-$side/$name.list"
            done
            diff "$WORK/tar-one/$name.list" "$WORK/tar-two/$name.list" | sed 's/^/       /' | head -n 20
            diff -rq "$WORK/tar-one/$name" "$WORK/tar-two/$name" | sed 's/^/       /' | head -n 20
            ;;
        esac
    done
}

RESULT=0
COUNT=0
for deb in "$FIRST"/build/*.deb; do
    name=$(basename "$deb")
    other=$SECOND/build/$name
    COUNT=$((COUNT + 1))
    if [ ! -f "$other" ]; then
        echo "FAIL: $name was made only in the first folder"
        RESULT=1
    elif cmp -s "$deb" "$other"; then
        echo "ok:   $name identical, sha256 $(sha256sum < "$deb" | cut -d' ' -f1)"
    else
        echo "FAIL: $name differs between the two folders"
        explain "$deb" "$other"
        RESULT=1
    fi
done
[ "$COUNT" -eq 2 ] || { echo "FAIL: $COUNT packages made, not 2: $(ls "$FIRST"/build/*.deb 2> /dev/null)"; RESULT=1; }
[ "$(ls "$SECOND"/build/*.deb | wc -l)" -eq "$COUNT" ] || { echo "FAIL: the second folder made other packages"; RESULT=1; }
[ "$RESULT" -eq 0 ] && echo "both folders made the same $COUNT packages, byte for byte"
exit "$RESULT"

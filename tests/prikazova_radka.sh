#!/usr/bin/env bash
# The command lines of the game and of kolovrat-highscore: --help and --version answer and
# end with 0 without a display (the game would abort without one), a wrong option or argument
# ends with 2 and a Czech message and starts nothing, and an option is never a file name.
#
# usage: prikazova_radka.sh <kolovrat> <kolovrat-highscore> <version>
set -uo pipefail
GAME=$1
HIGHSCORE=$2
VERSION=$3

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILED=0
PASSED=0

# No display of any kind: a program that tried to open a window would fail here.
run() {
    (cd "$WORK/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/run" \
        HOME="$WORK/home" LC_ALL=C.UTF-8 timeout 20 "$@" > "$WORK/out" 2> "$WORK/err")
    STATUS=$?
}

# expect <name> <status> <stdout pattern or -> <stderr pattern or -> -- <command...>
# A pattern of "-" wants the stream empty; otherwise grep -E must find it.
expect() {
    local name=$1 status=$2 out=$3 err=$4
    shift 5
    rm -rf "$WORK/cwd" "$WORK/run" "$WORK/home"
    mkdir -p "$WORK/cwd" "$WORK/run" "$WORK/home"
    chmod 700 "$WORK/run"
    run "$@"
    local why=""
    [ "$STATUS" = "$status" ] || why="exit status $STATUS, not $status"
    if [ "$out" = - ]; then [ -s "$WORK/out" ] && why+="; something on stdout"
    else grep -qE -- "$out" "$WORK/out" || why+="; stdout lacks /$out/"; fi
    if [ "$err" = - ]; then [ -s "$WORK/err" ] && why+="; something on stderr"
    else grep -qE -- "$err" "$WORK/err" || why+="; stderr lacks /$err/"; fi
    # Nothing may be written where it was run, nor a lock taken.
    local left
    left=$(cd "$WORK" && find cwd run home -mindepth 1 ! -name out.dat ! -name '--help' | head -n3)
    [ -n "$left" ] && why+="; it left $left"
    if [ -z "$why" ]; then
        PASSED=$((PASSED + 1))
        echo "ok:   $name"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL: $name: ${why#; }"
        sed 's/^/      stdout: /' "$WORK/out"
        sed 's/^/      stderr: /' "$WORK/err"
    fi
}

V=${VERSION//./\\.}
expect "kolovrat --version" 0 "^Kolovrat $V\$" - -- "$GAME" --version
expect "kolovrat -v" 0 "^Kolovrat $V\$" - -- "$GAME" -v
expect "kolovrat --help" 0 "^Použití: kolovrat" - -- "$GAME" --help
expect "kolovrat -h names --version" 0 "--version" - -- "$GAME" -h
expect "kolovrat --help --version: the help" 0 "^Použití:" - -- "$GAME" --help --version
expect "kolovrat --barva: unknown option" 2 - "neznámá volba „barva“" -- "$GAME" --barva
expect "kolovrat -x: unknown option" 2 - "neznámá volba „x“" -- "$GAME" -x
expect "kolovrat --help=ano: no value" 2 - "nemají hodnotu" -- "$GAME" --help=ano
expect "kolovrat Tajenky.txt: no argument" 2 - "nečekaný argument „Tajenky.txt“" -- "$GAME" Tajenky.txt
expect "kolovrat -- --help: no argument" 2 - "nečekaný argument „--help“" -- "$GAME" -- --help
# Qt's own options are not the game's either: QApplication never sees them.
expect "kolovrat -platform offscreen" 2 - "neznámá volba" -- "$GAME" -platform offscreen

expect "kolovrat-highscore --version" 0 "^kolovrat-highscore $V\$" - -- "$HIGHSCORE" --version
expect "kolovrat-highscore --help writes no file" 0 "^usage: kolovrat-highscore" - -- "$HIGHSCORE" --help
[ -e "$WORK/cwd/--help" ] && { FAILED=$((FAILED + 1)); echo "FAIL: a file named --help was written"; }
expect "kolovrat-highscore --print --help: the help, no file" 0 "^usage:" - -- "$HIGHSCORE" --print --help
[ -e "$WORK/cwd/--help" ] && { FAILED=$((FAILED + 1)); echo "FAIL: --print --help wrote a file named --help"; }
expect "kolovrat-highscore --tabulka: unknown option" 2 - "Unknown option 'tabulka'" -- "$HIGHSCORE" --tabulka
expect "kolovrat-highscore a b: one file" 2 - "one file expected" -- "$HIGHSCORE" a.dat b.dat
expect "kolovrat-highscore out.dat writes the table" 0 - - -- "$HIGHSCORE" out.dat
if [ -s "$WORK/cwd/out.dat" ]; then
    run "$HIGHSCORE" --print out.dat
    entries=$(grep -c , "$WORK/out")
    [ "$STATUS" = 0 ] && [ "$entries" = 10 ] && { PASSED=$((PASSED + 1)); echo "ok:   --print shows its ten entries"; } ||
        { FAILED=$((FAILED + 1)); echo "FAIL: --print out.dat: status $STATUS, $entries entries"; }
else
    FAILED=$((FAILED + 1))
    echo "FAIL: kolovrat-highscore out.dat wrote nothing"
fi
# After "--" a name that starts with a dash is a file, as with every other tool.
expect "kolovrat-highscore -- --help writes the file --help" 0 - - -- "$HIGHSCORE" -- --help
[ -s "$WORK/cwd/--help" ] || { FAILED=$((FAILED + 1)); echo "FAIL: -- --help wrote no file --help"; }

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]

#!/usr/bin/env bash
# Makes the Debian packages kolovrat and kolovrat-data from the current build with cpack,
# checks what is in each and what they depend on, the executable's hardening, and lintian
# (nothing at any level but the overridden tags); then unpacks both into a folder the player
# cannot write and plays it under Xvfb as the user nobody, with the helpers of okna.sh: the
# shipped word list and table, a score entered after a lost game and found again at the next
# start, and a word list and appearances of the player's own in the player's data folder.
#
# usage: balicek.sh <build folder> <source folder> <kolovrat-highscore> <cpack> <version>
# Screenshots go to $KOLOVRAT_SHOTS (named package-*.png) when it is set.
set -uo pipefail
# okna.sh sets a UTF-8 locale, which here also keeps file names as they are (tar escapes
# letters like á in the C locale) and gives one sort order.
source "$(dirname "${BASH_SOURCE[0]}")/okna.sh"

BUILD=$1
SOURCE=$2
HIGHSCORE=$3
CPACK=$4
VERSION=$5

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: playing as another user (setpriv) needs root"
    exit 77
fi
id nobody > /dev/null 2>&1 && getent group nogroup > /dev/null || { echo "SKIP: no user nobody"; exit 77; }

begin_work kolovrat-balicek /tmp/kolovrat-balicek-failed
# The player reaches the unpacked game through this folder, but may write nothing in it.
chmod 755 "$WORK"
mkdir -p "$WORK/logs"
PREFIX=package-
WINDOW_TIMEOUT=20
TYPE_DELAY=80
ARCH=$(dpkg --print-architecture)

# --- the packages -----------------------------------------------------------------------------
begin_case build
"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" > "$WORK/logs/cpack.log" 2>&1 ||
    { cat "$WORK/logs/cpack.log"; fail "cpack failed"; exit 1; }
GAME_DEB=$WORK/pkg/kolovrat_${VERSION}_$ARCH.deb
DATA_DEB=$WORK/pkg/kolovrat-data_${VERSION}_all.deb
MADE=$(cd "$WORK/pkg" && ls *.deb 2> /dev/null | tr '\n' ' ')
[ -f "$GAME_DEB" ] && [ -f "$DATA_DEB" ] && [ "$(ls "$WORK"/pkg/*.deb | wc -l)" -eq 2 ] ||
    { fail "not the two packages $(basename "$GAME_DEB") and $(basename "$DATA_DEB"): $MADE"; exit 1; }
ok "$(basename "$GAME_DEB") $(stat -c %s "$GAME_DEB") bytes, $(basename "$DATA_DEB") $(stat -c %s "$DATA_DEB") bytes"
# A build for the sanitizers is told apart by its executable: it is larger than the data, has
# no fortified functions (they need an optimised build) and names its source files, as the
# sanitizers' reports do.
SANITIZED=""
dpkg-deb --fsys-tarfile "$GAME_DEB" | tar -xO ./usr/games/kolovrat > "$WORK/kolovrat.elf"
readelf -d "$WORK/kolovrat.elf" | grep -q 'NEEDED.*lib\(a\|ub\)san' && SANITIZED=yes
[ -n "$SANITIZED" ] && echo "     a sanitizer build"
# Fortified functions come only with an optimised build: a debug build is no release, and
# everything else a release must hold is checked of it all the same.
BUILD_TYPE=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2>/dev/null)
UNOPTIMISED=""
case "$BUILD_TYPE" in Release|RelWithDebInfo|MinSizeRel) ;; *) UNOPTIMISED=yes ;; esac
[ -n "$UNOPTIMISED" ] && echo "     an unoptimised build (${BUILD_TYPE:-no build type}): no fortified functions expected"

# --- their files ------------------------------------------------------------------------------
begin_case contents
# Names alone, so that a space in a name cannot split it.
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./||' | grep -v '/$' | grep . | sort; }
files_of "$GAME_DEB" > "$WORK/files-game.txt"
files_of "$DATA_DEB" > "$WORK/files-data.txt"
{
    echo usr/games/kolovrat
    echo usr/share/applications/io.github.kolovrat.Kolovrat.desktop
    echo usr/share/metainfo/io.github.kolovrat.Kolovrat.metainfo.xml
    echo usr/share/man/man6/kolovrat.6.gz
    printf 'usr/share/doc/kolovrat/%s\n' copyright changelog.gz
    (cd "$SOURCE/packaging/icons" && find . -type f | sed 's|^\./|usr/share/icons/|')
} | sort > "$WORK/expected-game.txt"
{
    printf 'usr/share/doc/kolovrat/%s\n' Readme.txt Readme.utf8.txt
    printf 'usr/share/doc/kolovrat-data/%s\n' copyright changelog.gz
    echo usr/share/lintian/overrides/kolovrat-data
    (cd "$SOURCE/Data" && find . -type f | sed 's|^\./|usr/share/games/kolovrat/|')
} | sort > "$WORK/expected-data.txt"
# What every copy of the game needs, whatever else the source folders hold.
for needed in game:usr/share/icons/hicolor/48x48/apps/io.github.kolovrat.Kolovrat.png \
    game:usr/share/icons/hicolor/256x256/apps/io.github.kolovrat.Kolovrat.png \
    game:usr/share/icons/hicolor/scalable/apps/io.github.kolovrat.Kolovrat.svg \
    data:usr/share/games/kolovrat/Tajenky.txt data:usr/share/games/kolovrat/Main/HighScore.dat \
    data:usr/share/games/kolovrat/Main/WaitLogo.dat data:usr/share/games/kolovrat/Appearances/Standard/Part0.dat; do
    grep -qx "${needed#*:}" "$WORK/files-${needed%%:*}.txt" || fail "${needed#*:} is not in the package ${needed%%:*}"
done
for side in game data; do
    diff -u "$WORK/expected-$side.txt" "$WORK/files-$side.txt" > "$WORK/files-$side.diff" ||
        { cat "$WORK/files-$side.diff"; fail "the files of the package $side differ from the expected list"; }
done
sort "$WORK/files-game.txt" "$WORK/files-data.txt" | uniq -d > "$WORK/both.txt"
[ -s "$WORK/both.txt" ] && { cat "$WORK/both.txt"; fail "files in both packages"; }
# Owned by root; the executable 755, every other file 644, every folder 755.
for deb in "$GAME_DEB" "$DATA_DEB"; do
    dpkg-deb -c "$deb"
done > "$WORK/contents.txt" || { fail "dpkg-deb -c failed"; exit 1; }
awk '$2 != "root/root" { print "owner:", $0 }
     $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print "mode:", $0; next }
     / \.\/usr\/games\/kolovrat$/ { if ($1 != "-rwxr-xr-x") print "mode:", $0; next }
     $1 != "-rw-r--r--" { print "mode:", $0 }' "$WORK/contents.txt" > "$WORK/modes.txt"
[ -s "$WORK/modes.txt" ] && { cat "$WORK/modes.txt"; fail "wrong owners or modes"; }
# Most of the bytes are data, which is the same on every architecture.
GAME_SIZE=$(dpkg-deb -f "$GAME_DEB" Installed-Size)
DATA_SIZE=$(dpkg-deb -f "$DATA_DEB" Installed-Size)
[ -n "$SANITIZED" ] || [ "$GAME_SIZE" -lt "$DATA_SIZE" ] ||
    fail "kolovrat ($GAME_SIZE KiB) is not the smaller package (data $DATA_SIZE KiB)"
[ "$FAILED" -eq 0 ] && ok "$(wc -l < "$WORK/files-game.txt") + $(wc -l < "$WORK/files-data.txt") files exactly as expected, root-owned, modes 755/644; $GAME_SIZE + $DATA_SIZE KiB"

# --- their control fields ----------------------------------------------------------------------
begin_case control
field() { dpkg-deb -f "$1" "$2"; }
# grep reads to the end (no -q): with pipefail, an early exit would break the pipe behind it.
depends_on() { tr ',' '\n' <<< "$1" | sed 's/^ *//' | grep -x -- "$2" > /dev/null; }
DEPENDS=$(field "$GAME_DEB" Depends)
echo "Depends: $DEPENDS"
# The packages that hold the libraries the executable needs, by the name this release gives
# them (Debian 13 renamed many for 64-bit time): found in the package database, not written here.
MULTIARCH=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2> /dev/null || gcc -print-multiarch)
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libxcb.so.1 libc.so.6; do
    package=$(dpkg -S "*/$MULTIARCH/$library" 2> /dev/null | head -n1 | cut -d: -f1)
    [ -n "$package" ] || { fail "no installed package holds $library"; continue; }
    depends_on "$DEPENDS" "$package\( (.*)\)\?" || fail "Depends lacks $package, which holds $library"
done
for package in qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
    depends_on "$DEPENDS" "$package" || fail "Depends lacks $package"
done
depends_on "$DEPENDS" "kolovrat-data (= $VERSION)" || fail "Depends lacks kolovrat-data (= $VERSION)"
for deb in "$GAME_DEB" "$DATA_DEB"; do
    [ "$(field "$deb" Version)" = "$VERSION" ] || fail "$(basename "$deb"): Version is \"$(field "$deb" Version)\""
    [ "$(field "$deb" Section)" = games ] || fail "$(basename "$deb"): Section is \"$(field "$deb" Section)\""
    [ "$(field "$deb" Priority)" = optional ] || fail "$(basename "$deb"): Priority is \"$(field "$deb" Priority)\""
    [[ "$(field "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is \"$(field "$deb" Maintainer)\""
    [[ "$(field "$deb" Homepage)" =~ ^https:// ]] || fail "Homepage is \"$(field "$deb" Homepage)\""
done
[ "$(field "$GAME_DEB" Package)" = kolovrat ] || fail "Package is \"$(field "$GAME_DEB" Package)\""
[ "$(field "$GAME_DEB" Architecture)" = "$ARCH" ] || fail "Architecture is \"$(field "$GAME_DEB" Architecture)\""
[ "$(field "$DATA_DEB" Package)" = kolovrat-data ] || fail "Package is \"$(field "$DATA_DEB" Package)\""
[ "$(field "$DATA_DEB" Architecture)" = all ] || fail "kolovrat-data: Architecture is \"$(field "$DATA_DEB" Architecture)\""
[ -z "$(field "$DATA_DEB" Depends)" ] || fail "kolovrat-data depends on \"$(field "$DATA_DEB" Depends)\""
# The data came in kolovrat itself up to 1.1.0: the data package takes those files over.
for relation in Replaces Breaks; do
    [ "$(field "$DATA_DEB" $relation)" = "kolovrat (<< 1.1.1)" ] ||
        fail "kolovrat-data: $relation is \"$(field "$DATA_DEB" $relation)\", not kolovrat (<< 1.1.1)"
done
# A synopsis and an extended description in English and in Czech, each package its own.
DESCRIPTION=$(field "$GAME_DEB" Description)
[ "$(head -n1 <<< "$DESCRIPTION")" = "hangman game with Czech words" ] || fail "synopsis: $DESCRIPTION"
grep -q "^ Kolovrat picks" <<< "$DESCRIPTION" || fail "no English description"
grep -q "^ Kolovrat je šibenice" <<< "$DESCRIPTION" || fail "no Czech description"
DESCRIPTION=$(field "$DATA_DEB" Description)
[ "$(head -n1 <<< "$DESCRIPTION")" = "hangman game with Czech words - data" ] || fail "data synopsis: $DESCRIPTION"
grep -q "^ Tato data hry Kolovrat" <<< "$DESCRIPTION" || fail "no Czech description of the data: $DESCRIPTION"
[ "$FAILED" -eq 0 ] && ok "kolovrat depends on kolovrat-data (= $VERSION), Qt, libxcb, the platform plugins, Qt's translations and a font; kolovrat-data all, replacing kolovrat << 1.1.1"

# --- lintian ----------------------------------------------------------------------------------
# Nothing at any level, informational and pedantic notes included: a tag kept on purpose is
# overridden in packaging/lintian, with its reason.
begin_case lintian
lintian --display-info --pedantic --show-overrides "$GAME_DEB" "$DATA_DEB" > "$WORK/lintian.txt" 2>&1
status=$?
grep -v '^running with root privileges' "$WORK/lintian.txt" | grep -v '^[ON]: ' > "$WORK/lintian-tags.txt"
echo "     overridden: $(grep '^O: ' "$WORK/lintian.txt" | cut -d' ' -f2-3 | sort | uniq -c | tr -s ' ' | paste -sd,)"
# An executable built for the sanitizers is checked by them instead.
if [ -n "$SANITIZED$UNOPTIMISED" ] && grep -q 'hardening-no-fortify-functions' "$WORK/lintian-tags.txt"; then
    echo "     a sanitizer or unoptimised build: hardening-no-fortify-functions is expected"
    sed -i '/hardening-no-fortify-functions/d' "$WORK/lintian-tags.txt"
fi
cat "$WORK/lintian-tags.txt"
[ -s "$WORK/lintian-tags.txt" ] && fail "lintian reports the tags above"
grep -q 'hardening' "$WORK/lintian-tags.txt" && fail "lintian reports missing hardening"
# 0: nothing at error level; anything above 1: lintian did not run.
[ "$status" -le 1 ] || fail "lintian ended with status $status"
[ "$FAILED" -eq 0 ] && ok "lintian --pedantic: nothing but the overridden tags"

# --- the executable's hardening ----------------------------------------------------------------
begin_case hardening
readelf -h "$WORK/kolovrat.elf" | grep -q 'Type: *DYN' || fail "not a position-independent executable"
readelf -lW "$WORK/kolovrat.elf" | grep -q 'GNU_RELRO' || fail "no RELRO"
readelf -dW "$WORK/kolovrat.elf" | grep -qE '\(FLAGS(_1)?\).*\bNOW\b|\(BIND_NOW\)' || fail "no BIND_NOW"
readelf --dyn-syms -W "$WORK/kolovrat.elf" > "$WORK/symbols.txt"
grep -q ' __stack_chk_fail@' "$WORK/symbols.txt" || fail "no stack protector (__stack_chk_fail)"
FORTIFIED=$(grep -oE ' __[a-z_]+_chk@' "$WORK/symbols.txt" | grep -v __stack_chk_fail | tr -d ' @' | sort -u | paste -sd' ')
if [ -z "$SANITIZED$UNOPTIMISED" ]; then
    [ -n "$FORTIFIED" ] || fail "no fortified functions (__*_chk)"
fi
[ "$FAILED" -eq 0 ] && ok "PIE, RELRO, BIND_NOW, stack protector, fortified: ${FORTIFIED:-none (sanitizer or unoptimised build)}"

# --- unpacked: the binary and the documents ---------------------------------------------------
begin_case unpacked
ROOTFS=$WORK/root
mkdir "$ROOTFS"
for deb in "$GAME_DEB" "$DATA_DEB"; do
    dpkg-deb -x "$deb" "$ROOTFS" || { fail "dpkg-deb -x $(basename "$deb") failed"; exit 1; }
done
chown -R root:root "$ROOTFS"
chmod 755 "$ROOTFS"
PROGRAM=$ROOTFS/usr/games/kolovrat
SHIPPED=$ROOTFS/usr/share/games/kolovrat
DOCS=$ROOTFS/usr/share/doc/kolovrat
readelf -S "$PROGRAM" | grep -qE '\.symtab|\.debug_|\.comment' && fail "the executable is not stripped"
# No trace of the machine that built it: neither the source nor the build folder, but in a
# sanitizer build's executable.
grep -rlF -e "$SOURCE" -e "$BUILD" "$ROOTFS" | grep -vxF "${SANITIZED:+$PROGRAM}" && fail "build paths in the files above"
cmp -s "$DOCS/Readme.txt" "$SOURCE/doc/Readme.txt" || fail "Readme.txt is not the guide as shipped"
iconv -f WINDOWS-1250 -t UTF-8 "$SOURCE/doc/Readme.txt" | tr -d '\r' | cmp -s - "$DOCS/Readme.utf8.txt" ||
    fail "Readme.utf8.txt is not the guide in UTF-8 with LF"
grep -q 'průvodce hráče' "$DOCS/Readme.utf8.txt" || fail "Readme.utf8.txt does not read as Czech UTF-8"
for gz in "$DOCS/changelog.gz" "$DOCS-data/changelog.gz" "$ROOTFS/usr/share/man/man6/kolovrat.6.gz"; do
    gzip -t "$gz" || fail "$gz is damaged"
    # Header: ID1 ID2 CM FLG MTIME(4). No file name (FLG bit 3) and no time stamp.
    read -r flags m1 m2 m3 m4 <<< "$(od -An -tu1 -j3 -N5 "$gz")"
    [ $((flags & 8)) -eq 0 ] && [ "$m1$m2$m3$m4" = 0000 ] || fail "$(basename "$gz") keeps a name or a time stamp"
done
zcmp "$DOCS/changelog.gz" "$SOURCE/packaging/changelog" || fail "the changelog of kolovrat is not packaging/changelog"
cmp -s "$DOCS/changelog.gz" "$DOCS-data/changelog.gz" || fail "the two packages' changelogs differ"
zcat "$ROOTFS/usr/share/man/man6/kolovrat.6.gz" | grep -q '^\.TH KOLOVRAT 6 ' || fail "the manual page is not in section 6"
zcat "$ROOTFS/usr/share/man/man6/kolovrat.6.gz" | grep -q '^\.IR* ~/\.local/share/Kolovrat' ||
    fail "the manual page does not say where the player's files live"
for copyright in "$DOCS/copyright" "$DOCS-data/copyright"; do
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
        fail "$copyright is not machine-readable"
done
# The version answers on a console, without a display, and starts nothing.
VERSION_TEXT=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$WORK" timeout 10 "$PROGRAM" --version 2> "$WORK/logs/version.err")
status=$?
[ "$status" -eq 0 ] && [ "$VERSION_TEXT" = "Kolovrat $VERSION" ] ||
    fail "kolovrat --version without a display: status $status, \"$VERSION_TEXT\" $(cat "$WORK/logs/version.err")"
[ "$FAILED" -eq 0 ] && ok "stripped, no build paths, guide as shipped and in UTF-8, gzip without names and times, \"$VERSION_TEXT\" without a display"

# --- the X server and the player ------------------------------------------------------------
# -ac: the player nobody may connect without a cookie.
start_display 1280 1024 -ac

# A fresh home of the player's, owned by nobody, with the XDG folders inside; every start
# runs as the player, who keeps nothing of root's but the display.
new_player() {
    PLAYER=$WORK/player-$1
    mkdir -p "$PLAYER/home" "$PLAYER/run"
    chown -R nobody:nogroup "$PLAYER"
    chmod 700 "$PLAYER/home" "$PLAYER/run"
    DATA_HOME=$PLAYER/home/.local/share
    CONFIG_HOME=$PLAYER/home/.config
    OWN=$DATA_HOME/Kolovrat
    TABLE=$OWN/Main/HighScore.dat
    SETTINGS=$CONFIG_HOME/Kolovrat/Kolovrat.conf
    RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$PLAYER/home" LANG=C.UTF-8
        XDG_DATA_HOME="$DATA_HOME" XDG_CONFIG_HOME="$CONFIG_HOME" XDG_RUNTIME_DIR="$PLAYER/run"
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})
}

# Runs a command as the player.
as_player() {
    "${RUN_AS[@]}" "$@"
}

# Letters whose buttons are red, as lower-case letters: the hint is up. Reads the lower
# panel once; a button's face is sampled a few pixels inside its top-left corner.
red_letters() {
    import -window "$MAIN" -crop "473x122+0+$((MENU_H + 249))" -depth 8 txt:- 2> /dev/null |
        awk -F'[,:() ]+' '
            BEGIN { for (i = 0; i < 26; i++) {
                        col = i < 18 ? i : i - 18; row = i < 18 ? 0 : 1
                        want[(16 + 24 * col + 3) "," (48 + 24 * row + 3)] = sprintf("%c", 97 + i) } }
            ($1 "," $2) in want && $3 > 200 && $3 - $4 > 90 && $3 - $5 > 90 { printf "%s", want[$1 "," $2] }'
}

# The hint is up and the same twice: the whole row has been painted. Sets LETTERS.
hint_painted() {
    LETTERS=$(red_letters)
    [ -n "$LETTERS" ] && [ "$(red_letters)" = "$LETTERS" ]
}

no_red_letters() { [ -z "$(red_letters)" ]; }

# Holds Ctrl+K+O+L+V until the hint shows, prints the letters inside the word, lets go.
hint() {
    LETTERS=""
    focus "$MAIN" || return 1
    xdotool keydown ctrl keydown k keydown o keydown l keydown v
    wait_until "$CHANGE_TIMEOUT" hint_painted
    xdotool keyup v keyup l keyup o keyup k keyup ctrl
    wait_until "$CHANGE_TIMEOUT" no_red_letters
    printf '%s' "$LETTERS"
}

decoded_table() {
    "$HIGHSCORE" --print "$1" 2> /dev/null
}

# The shipped table's tenth entry, the one a new score has to beat.
TENTH_ENTRY=$(decoded_table "$SOURCE/Data/Main/HighScore.dat" | grep , | tail -n1)
TENTH=${TENTH_ENTRY##*,}
[[ "$TENTH" =~ ^[0-9]+$ ]] || { fail "the shipped table cannot be read: \"$TENTH_ENTRY\""; exit 1; }

# --- a player with the shipped word list and table -----------------------------------------------
case_shipped_data_and_high_score() {
    begin_case shipped_high_score
    new_player shipped
    start
    main_window || { fail "the window \"Kolovrat 1.1\" did not appear"; return; }
    [ -e "$TABLE" ] && { fail "a table in the player's folder before any score"; return; }
    menu $MENU_HRA Down Down Return || { fail "the menu Hra did not open"; return; }
    local table
    table=$(window "Nejlepší skóre")
    [ -n "$table" ] || { fail "the table was not shown"; return; }
    settled_window "$table" table-shipped || { fail "the table did not settle"; return; }
    answer_id "$table" || { fail "the table did not close"; return; }

    # Word after word: the hint tells which letters are inside the word. A word is lost
    # once that surely beats the tenth score: nine misses first (the score cannot go below
    # zero), then every letter inside but one, then the tenth miss. Until then words are
    # solved without a miss, for 100 points and at least 10 a letter but the last.
    local words=0 least=0 inside misses planned
    while :; do
        words=$((words + 1))
        [ "$words" -le 5 ] || { fail "no game lost after four words"; return; }
        inside=$(hint)
        [ -n "$inside" ] || { fail "the hint showed no letter of word $words"; return; }
        misses=$(printf '%s\n' {a..z} | grep -v "[$inside]" | tr -d '\n')
        planned=$((least > 180 ? least - 180 : 0))
        planned=$((planned + 10 * (${#inside} - 1) - 20))
        echo "     word $words: letters inside \"$inside\", at least $least points so far"
        if [ "$planned" -gt "$TENTH" ] && [ ${#misses} -ge 10 ]; then
            type_keys "${misses:0:9}${inside:1}${misses:9:1}" || { fail "the main window did not take the focus"; return; }
            break
        fi
        type_keys "$inside" || { fail "the main window did not take the focus"; return; }
        answer "Slovo dokončeno" || { fail "word $words was not solved by its letters \"$inside\""; return; }
        least=$((least + 100 + 10 * (${#inside} - 1)))
    done
    answer "Konec hry" || { fail "no \"Konec hry\" after the tenth miss"; return; }
    local entry
    entry=$(window "Nejlepší skóre")
    [ -n "$entry" ] || { fail "no name asked for a score of at least $planned"; return; }
    focus "$entry" || { fail "the high-score dialog did not take the focus"; return; }
    grab "$entry" "" entry-before
    xdotool type --delay 80 "Balíček"
    # The record shows the name once it has been painted.
    changed_window "$entry" high-score-entry entry-before
    xdotool key Return
    wait_until 10 test -s "$TABLE" || { fail "no table written to the player's folder $TABLE"; return; }
    gone "Nejlepší skóre" || { fail "the high-score dialog stayed"; return; }
    main_window || { fail "no main window after the table"; return; }
    quit_by_menu || { fail "the menu Hra did not open"; return; }
    finished && [ "$STATUS" -eq 0 ] || { fail "the game did not end well ($STATUS)"; return; }

    # The table: the name with its score, the tenth shipped entry pushed out, the rest kept.
    decoded_table "$TABLE" > "$WORK/table.txt"
    cat "$WORK/table.txt"
    local line score
    line=$(grep '^Balíček,' "$WORK/table.txt")
    score=${line#*,}
    [ -n "$line" ] && [ "$score" -ge "$planned" ] || { fail "no entry Balíček with at least $planned"; return; }
    grep -qxF "$TENTH_ENTRY" "$WORK/table.txt" && { fail "the tenth entry $TENTH_ENTRY was not pushed out"; return; }
    [ "$(grep -c , "$WORK/table.txt")" -eq 10 ] || { fail "not ten entries"; return; }
    decoded_table "$SOURCE/Data/Main/HighScore.dat" | grep , | grep -vxF "$TENTH_ENTRY" > "$WORK/shipped.txt"
    grep -v '^Balíček,' "$WORK/table.txt" | grep , | cmp -s - "$WORK/shipped.txt" ||
        { fail "the shipped entries changed"; return; }
    cut -d, -f2 "$WORK/table.txt" | grep -x '[0-9]*' | sort -c -n -r 2> /dev/null || { fail "not sorted"; return; }
    cmp -s "$SHIPPED/Main/HighScore.dat" "$SOURCE/Data/Main/HighScore.dat" || { fail "the shipped table changed"; return; }
    [ "$(stat -c %U "$TABLE")" = nobody ] || { fail "the table is not the player's"; return; }
    ok "lost word $words with $score points, entered as Balíček into $TABLE"

    # The next start shows the name in the table.
    begin_case high_score_kept
    start
    main_window || { fail "no main window at the second start"; return; }
    menu $MENU_HRA Down Down Return || { fail "the menu Hra did not open"; return; }
    table=$(window "Nejlepší skóre")
    [ -n "$table" ] || { fail "the table was not shown at the second start"; return; }
    settled_window "$table" table-after-restart || { fail "the table did not settle at the second start"; return; }
    same_picture table-shipped table-after-restart && { fail "the table looks as shipped"; return; }
    answer_id "$table" || { fail "the table did not close"; return; }
    main_window || { fail "no main window after the table"; return; }
    quit_by_menu || { fail "the menu Hra did not open"; return; }
    finished && [ "$STATUS" -eq 0 ] || { fail "the second start did not end well ($STATUS)"; return; }
    decoded_table "$TABLE" | cmp -s - "$WORK/table.txt" || { fail "the table changed at the second start"; return; }
    ok "the second start shows the table with Balíček,$score (package-table-after-restart.png)"
}

# --- a player with a one-word list of their own -----------------------------------------------
case_own_word_list() {
    begin_case own_word_list
    new_player words
    as_player mkdir -p "$OWN"
    word_list "KOLOVRAT" | as_player sh -c "cat > '$OWN/Tajenky.txt'"
    start
    main_window || { fail "no main window"; return; }
    # Only A, L, O, R and V lie inside KOLOVRAT; no word of the shipped list has exactly these.
    local inside
    inside=$(hint)
    shot 0 249 473 122 own-word
    [ "$inside" = alorv ] || { fail "the word is not KOLOVRAT: letters inside \"$inside\""; return; }
    type_keys "olvra" || { fail "the main window did not take the focus"; return; }
    answer "Slovo dokončeno" || { fail "KOLOVRAT was not solved"; return; }
    answer "Vyčerpaná zásoba" || { fail "no \"Vyčerpaná zásoba\" after the only word"; return; }
    main_window || { fail "no main window after the boxes"; return; }
    quit_by_menu || { fail "the menu Hra did not open"; return; }
    # No miss: 100, and 10 for each letter uncovered before the last A (O twice, L, V, R).
    local score=150
    if [ "$score" -gt "$TENTH" ]; then
        answer "Nejlepší skóre" || { fail "the closing did not offer $score points"; return; }
    fi
    finished && [ "$STATUS" -eq 0 ] || { fail "the game did not end well ($STATUS)"; return; }
    if [ "$score" -gt "$TENTH" ]; then
        decoded_table "$TABLE" | grep -q ",$score\$" || { fail "$score points not in the player's table"; return; }
    fi
    ok "the player's one-word list was used: KOLOVRAT solved for $score points, the supply ran out"
}

# --- a player with appearances of their own ---------------------------------------------------
case_own_appearances() {
    begin_case own_appearances
    new_player looks
    # "Moje" is new; "Standard" has the shipped name and wins over the shipped folder.
    local name
    for name in Moje Standard; do
        as_player mkdir -p "$OWN/Appearances/$name"
        as_player cp -r "$SHIPPED/Appearances/Standard/." "$OWN/Appearances/$name/"
    done
    convert -size 473x249 xc:'rgb(18,171,52)' "png:$WORK/moje.png"
    convert -size 473x249 xc:'rgb(171,18,137)' "png:$WORK/standard.png"
    as_player cp "$WORK/moje.png" "$OWN/Appearances/Moje/Part0.dat" ||
        { fail "the player could not read the picture"; return; }
    as_player cp "$WORK/standard.png" "$OWN/Appearances/Standard/Part0.dat"
    start
    main_window || { fail "no main window"; return; }
    wait_until "$CHANGE_TIMEOUT" pixel_is 200 100 "171 18 137" ||
        { fail "the player's Standard is not used: $(pixel 200 100)"; return; }
    menu $MENU_NASTAVENI Down Return || { fail "the menu Nastavení did not open"; return; }
    local chooser
    chooser=$(window "Vybrat vzhled")
    [ -n "$chooser" ] || { fail "no chooser"; return; }
    focus "$chooser" || { fail "the chooser did not take the focus"; return; }
    settled_window "$chooser" own-appearance-chooser
    # Moje, Noc, Standard, Tabule: the first is the player's own.
    xdotool key --delay 80 Home Return
    gone "Vybrat vzhled" || { fail "the chooser stayed"; return; }
    main_window || { fail "no main window after the chooser"; return; }
    wait_until "$CHANGE_TIMEOUT" pixel_is 200 100 "18 171 52"
    shot 0 0 473 375 own-appearance
    pixel_is 200 100 "18 171 52" || { fail "the player's Moje is not shown: $(pixel 200 100)"; return; }
    quit_by_menu || { fail "the menu Hra did not open"; return; }
    finished && [ "$STATUS" -eq 0 ] || { fail "the game did not end well ($STATUS)"; return; }
    grep -q '^Vzhled=Moje$' "$SETTINGS" || { fail "Moje not saved in $SETTINGS"; return; }
    ok "the player's Standard replaced the shipped one; Moje was offered, chosen, shown and saved"
}

for test_case in case_shipped_data_and_high_score case_own_word_list case_own_appearances; do
    $test_case
done

# Nothing was written into the unpacked package.
begin_case package_untouched
for deb in "$GAME_DEB" "$DATA_DEB"; do
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep .
done | sort -u > "$WORK/packaged.txt"
(cd "$ROOTFS" && find . -mindepth 1 | sed 's|^\.||' | sort) | cmp -s - "$WORK/packaged.txt" ||
    fail "files appeared in or vanished from the unpacked package"

finish "the package passed every check" "check(s)"

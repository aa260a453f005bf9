#!/usr/bin/env bash
# Makes the Debian package from the current build with cpack, checks what is in it and what
# it depends on, runs lintian on it, then unpacks it into a folder the player cannot write
# and plays it under Xvfb as the user nobody: the shipped word list and table, a score
# entered after a lost game and found again at the next start, and a word list and
# appearances of the player's own in the player's data folder.
#
# usage: balicek.sh <build folder> <source folder> <kolovrat-highscore> <cpack>
# Screenshots go to $KOLOVRAT_SHOTS (named package-*.png) when it is set.
set -uo pipefail
unset QT_QPA_PLATFORM # real windows
# File names as they are (tar escapes letters like á in the C locale), one sort order.
export LC_ALL=C.UTF-8

BUILD=$1
SOURCE=$2
HIGHSCORE=$3
CPACK=$4

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: playing as another user (setpriv) needs root"
    exit 77
fi
id nobody > /dev/null 2>&1 && getent group nogroup > /dev/null || { echo "SKIP: no user nobody"; exit 77; }

WORK=$(mktemp -d /tmp/kolovrat-balicek.XXXXXX)
# The player reaches the unpacked game through this folder, but may write nothing in it.
chmod 755 "$WORK"
SHOTS=${KOLOVRAT_SHOTS:-$WORK/shots}
mkdir -p "$SHOTS" "$WORK/logs"
FAILED=0
CASE=package
PIDS=()

cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill -9 "$pid" 2> /dev/null; done
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2> /dev/null
    if [ "$FAILED" -ne 0 ] && [ -z "${KOLOVRAT_SHOTS:-}" ]; then
        rm -rf /tmp/kolovrat-balicek-failed
        cp -r "$SHOTS" /tmp/kolovrat-balicek-failed 2> /dev/null &&
            echo "screenshots kept in /tmp/kolovrat-balicek-failed"
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL [$CASE]: $*"
    [ -n "${DISPLAY:-}" ] && import -window root "$SHOTS/package-fail-$CASE.png" 2> /dev/null
    FAILED=$((FAILED + 1))
    return 1
}

ok() { echo "ok   [$CASE]: $*"; }

# --- the package --------------------------------------------------------------------------
CASE=build
"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" > "$WORK/logs/cpack.log" 2>&1 ||
    { cat "$WORK/logs/cpack.log"; fail "cpack failed"; exit 1; }
DEB=$(ls "$WORK"/pkg/*.deb 2> /dev/null)
[ "$(printf '%s\n' "$DEB" | grep -c .)" -eq 1 ] || { fail "not one .deb: $DEB"; exit 1; }
ok "$(basename "$DEB") made, $(stat -c %s "$DEB") bytes"

# --- its files ------------------------------------------------------------------------------
CASE=contents
dpkg-deb -c "$DEB" > "$WORK/contents.txt" || { fail "dpkg-deb -c failed"; exit 1; }
# Names alone, so that a space in a name cannot split it.
dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed 's|^\./||' | grep -v '/$' | grep . | sort > "$WORK/files.txt"
{
    echo usr/games/kolovrat
    echo usr/share/applications/io.github.kolovrat.Kolovrat.desktop
    echo usr/share/metainfo/io.github.kolovrat.Kolovrat.metainfo.xml
    echo usr/share/man/man6/kolovrat.6.gz
    printf 'usr/share/doc/kolovrat/%s\n' Readme.txt Readme.utf8.txt copyright changelog.gz
    (cd "$SOURCE/Data" && find . -type f | sed 's|^\./|usr/share/games/kolovrat/|')
    (cd "$SOURCE/packaging/icons" && find . -type f | sed 's|^\./|usr/share/icons/|')
} | sort > "$WORK/expected.txt"
# What every copy of the game needs, whatever else the source folders hold.
for needed in usr/share/games/kolovrat/Tajenky.txt usr/share/games/kolovrat/Main/HighScore.dat \
    usr/share/games/kolovrat/Main/WaitLogo.dat usr/share/games/kolovrat/Appearances/Standard/Part0.dat \
    usr/share/icons/hicolor/48x48/apps/io.github.kolovrat.Kolovrat.png \
    usr/share/icons/hicolor/256x256/apps/io.github.kolovrat.Kolovrat.png; do
    grep -qx "$needed" "$WORK/files.txt" || fail "$needed is not in the package"
done
diff -u "$WORK/expected.txt" "$WORK/files.txt" > "$WORK/files.diff" ||
    { cat "$WORK/files.diff"; fail "the package's files differ from the expected list"; }
# Owned by root; the executable 755, every other file 644, every folder 755.
awk '$2 != "root/root" { print "owner:", $0 }
     $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print "mode:", $0; next }
     / \.\/usr\/games\/kolovrat$/ { if ($1 != "-rwxr-xr-x") print "mode:", $0; next }
     $1 != "-rw-r--r--" { print "mode:", $0 }' "$WORK/contents.txt" > "$WORK/modes.txt"
[ -s "$WORK/modes.txt" ] && { cat "$WORK/modes.txt"; fail "wrong owners or modes"; }
[ "$FAILED" -eq 0 ] && ok "$(wc -l < "$WORK/files.txt") files exactly as expected, root-owned, modes 755/644"

# --- its control fields -----------------------------------------------------------------------
CASE=control
field() { dpkg-deb -f "$DEB" "$1"; }
DEPENDS=$(field Depends)
echo "Depends: $DEPENDS"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libc6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-dejavu-core; do
    printf '%s\n' "$DEPENDS" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$package\( \|$\)" ||
        fail "Depends lacks $package"
done
[ "$(field Package)" = kolovrat ] || fail "Package is \"$(field Package)\""
[ "$(field Section)" = games ] || fail "Section is \"$(field Section)\""
[ "$(field Priority)" = optional ] || fail "Priority is \"$(field Priority)\""
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is \"$(field Architecture)\""
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is \"$(field Maintainer)\""
[[ "$(field Homepage)" =~ ^https:// ]] || fail "Homepage is \"$(field Homepage)\""
# A synopsis and an extended description in English and in Czech.
DESCRIPTION=$(field Description)
[ "$(printf '%s\n' "$DESCRIPTION" | head -n1)" = "hangman game with Czech words" ] || fail "synopsis: $DESCRIPTION"
printf '%s\n' "$DESCRIPTION" | grep -q "^ Kolovrat picks" || fail "no English description"
printf '%s\n' "$DESCRIPTION" | grep -q "^ Kolovrat je šibenice" || fail "no Czech description"
[ "$FAILED" -eq 0 ] && ok "Depends has Qt, libxcb, the platform plugins, Qt's translations and a font; games/optional"

# --- lintian ----------------------------------------------------------------------------------
CASE=lintian
lintian --display-info --pedantic "$DEB" > "$WORK/lintian.txt" 2>&1
status=$?
cat "$WORK/lintian.txt"
grep -q '^E: ' "$WORK/lintian.txt" && fail "lintian reports errors"
# 0: nothing at error level; 1: errors, caught above; anything else: lintian did not run.
[ "$status" -le 1 ] || fail "lintian ended with status $status"
[ "$FAILED" -eq 0 ] && ok "no errors ($(grep -c '^W: ' "$WORK/lintian.txt") warnings)"

# --- unpacked: the binary and the documents ---------------------------------------------------
CASE=unpacked
ROOTFS=$WORK/root
mkdir "$ROOTFS"
dpkg-deb -x "$DEB" "$ROOTFS" || { fail "dpkg-deb -x failed"; exit 1; }
chown -R root:root "$ROOTFS"
chmod 755 "$ROOTFS"
GAME=$ROOTFS/usr/games/kolovrat
SHIPPED=$ROOTFS/usr/share/games/kolovrat
DOCS=$ROOTFS/usr/share/doc/kolovrat
readelf -S "$GAME" | grep -qE '\.symtab|\.debug_|\.comment' && fail "the executable is not stripped"
# No trace of the machine that built it: neither the source nor the build folder. A
# sanitizer build is the exception for its executable: the reports name the source files.
SANITIZED=""
readelf -d "$GAME" | grep -q 'NEEDED.*lib\(a\|ub\)san' && SANITIZED=$GAME
grep -rlF -e "$SOURCE" -e "$BUILD" "$ROOTFS" | grep -vxF "${SANITIZED:-/}" && fail "build paths in the files above"
[ -n "$SANITIZED" ] && echo "     a sanitizer build: its executable is not checked for build paths"
cmp -s "$DOCS/Readme.txt" "$SOURCE/doc/Readme.txt" || fail "Readme.txt is not the guide as shipped"
iconv -f WINDOWS-1250 -t UTF-8 "$SOURCE/doc/Readme.txt" | tr -d '\r' | cmp -s - "$DOCS/Readme.utf8.txt" ||
    fail "Readme.utf8.txt is not the guide in UTF-8 with LF"
grep -q 'průvodce hráče' "$DOCS/Readme.utf8.txt" || fail "Readme.utf8.txt does not read as Czech UTF-8"
for gz in "$DOCS/changelog.gz" "$ROOTFS/usr/share/man/man6/kolovrat.6.gz"; do
    gzip -t "$gz" || fail "$gz is damaged"
    # Header: ID1 ID2 CM FLG MTIME(4). No file name (FLG bit 3) and no time stamp.
    read -r flags m1 m2 m3 m4 <<< "$(od -An -tu1 -j3 -N5 "$gz")"
    [ $((flags & 8)) -eq 0 ] && [ "$m1$m2$m3$m4" = 0000 ] || fail "$(basename "$gz") keeps a name or a time stamp"
done
zcat "$ROOTFS/usr/share/man/man6/kolovrat.6.gz" | grep -q '^\.TH KOLOVRAT 6 ' || fail "the manual page is not in section 6"
zcat "$ROOTFS/usr/share/man/man6/kolovrat.6.gz" | grep -q '^\.IR* ~/\.local/share/Kolovrat' ||
    fail "the manual page does not say where the player's files live"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$DOCS/copyright" ||
    fail "copyright is not machine-readable"
[ "$FAILED" -eq 0 ] && ok "stripped, no build paths, guide as shipped and in UTF-8, gzip without names and times"

# --- the X server and the player ------------------------------------------------------------
# -ac: the player nobody may connect without a cookie; -noreset: the server outlives its
# clients between the starts of the game.
exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -ac > "$WORK/logs/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { fail "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"

# A fresh home of the player's, owned by nobody, with the XDG folders inside.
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
}

# Runs a command as the player, who keeps nothing of root's but the display.
as_player() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$PLAYER/home" LANG=C.UTF-8 \
        XDG_DATA_HOME="$DATA_HOME" XDG_CONFIG_HOME="$CONFIG_HOME" XDG_RUNTIME_DIR="$PLAYER/run" \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        "$@"
}

start() {
    as_player "$GAME" > "$WORK/logs/$CASE.log" 2>&1 &
    PID=$!
    PIDS+=("$PID")
}

# Waits for a window with exactly this title and prints its id.
window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2> /dev/null | head -n1
}

# Waits until no visible window has this title.
window_gone() {
    local _
    for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the game to end and sets STATUS.
finished() {
    local _
    for _ in $(seq 200); do
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.1
    done
    kill -0 "$PID" 2> /dev/null && { STATUS=timeout; return 1; }
    wait "$PID"
    STATUS=$?
}

main_window() {
    MAIN=$(window "Kolovrat 1.1")
    [ -n "$MAIN" ] || return 1
    xdotool windowfocus --sync "$MAIN"
    eval "$(xdotool getwindowgeometry --shell "$MAIN")"
    WIN_X=$X
    WIN_Y=$Y
    # The client area below the menu bar is 375 pixels high.
    MENU_H=$((HEIGHT - 375))
}

# Clicks a caption of the menu bar (x within the window), waits for its menu to open and
# picks an item with keys.
menu() {
    local x=$1 before _
    shift
    # No window manager: the focus comes back to the main window only when given.
    xdotool windowfocus --sync "$MAIN"
    before=$(xdotool search --onlyvisible --class kolovrat 2> /dev/null | wc -l)
    # Moved in from elsewhere, so that the menu bar sees the pointer arrive.
    xdotool mousemove 0 0
    timeout 5 xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + MENU_H / 2))
    xdotool click 1
    for _ in $(seq 50); do
        if [ "$(xdotool search --onlyvisible --class kolovrat 2> /dev/null | wc -l)" -gt "$before" ]; then
            xdotool key --delay 80 "$@"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
MENU_HRA=20
MENU_NASTAVENI=75

# Gives a window the focus and presses keys there.
keys_to() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2> /dev/null
    xdotool key --delay 80 "$@"
}

# Answers a box with Enter and waits until it has gone.
answer() {
    local id
    id=$(window "$1")
    [ -n "$id" ] || return 1
    keys_to "$id" Return
    window_gone "$1"
}

type_letters() {
    xdotool windowfocus --sync "$MAIN"
    xdotool type --delay 80 "$1"
}

# A screenshot of a rectangle of the client area.
shot() {
    import -window root -crop "$3x$4+$((WIN_X + $1))+$((WIN_Y + MENU_H + $2))" "$SHOTS/package-$5.png"
}

# The colour of one pixel of the client area, as "r g b".
pixel() {
    import -window root -crop "1x1+$((WIN_X + $1))+$((WIN_Y + MENU_H + $2))" -depth 8 txt:- 2> /dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Waits until a pixel of the client area has this colour; prints the last colour seen.
wait_pixel() {
    local colour _
    for _ in $(seq 50); do
        colour=$(pixel "$1" "$2")
        [ "$colour" = "$3" ] && break
        sleep 0.1
    done
    printf '%s' "$colour"
}

# Letters whose buttons are red, as lower-case letters: the hint is up. Reads the lower
# panel once; a button's face is sampled a few pixels inside its top-left corner.
red_letters() {
    import -window root -crop "473x122+$WIN_X+$((WIN_Y + MENU_H + 249))" -depth 8 txt:- 2> /dev/null |
        awk -F'[,:() ]+' '
            BEGIN { for (i = 0; i < 26; i++) {
                        col = i < 18 ? i : i - 18; row = i < 18 ? 0 : 1
                        want[(16 + 24 * col + 3) "," (48 + 24 * row + 3)] = sprintf("%c", 97 + i) } }
            ($1 "," $2) in want && $3 > 200 && $3 - $4 > 90 && $3 - $5 > 90 { printf "%s", want[$1 "," $2] }'
}

# Holds Ctrl+K+O+L+V until the hint shows, prints the letters inside the word, lets go.
hint() {
    local letters="" again _
    xdotool windowfocus --sync "$MAIN"
    xdotool keydown ctrl keydown k keydown o keydown l keydown v
    for _ in $(seq 50); do
        letters=$(red_letters)
        if [ -n "$letters" ]; then
            # The same twice: the whole row has been painted.
            again=$(red_letters)
            [ "$again" = "$letters" ] && break
        fi
        sleep 0.1
    done
    xdotool keyup v keyup l keyup o keyup k keyup ctrl
    for _ in $(seq 50); do
        [ -z "$(red_letters)" ] && break
        sleep 0.1
    done
    printf '%s' "$letters"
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
    CASE=shipped_high_score
    new_player shipped
    start
    main_window || { fail "the window \"Kolovrat 1.1\" did not appear"; return; }
    [ -e "$TABLE" ] && { fail "a table in the player's folder before any score"; return; }
    menu $MENU_HRA Down Down Return || { fail "the menu Hra did not open"; return; }
    local table
    table=$(window "Nejlepší skóre")
    [ -n "$table" ] || { fail "the table was not shown"; return; }
    import -window "$table" "$SHOTS/package-table-shipped.png"
    answer "Nejlepší skóre" || { fail "the table did not close"; return; }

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
            type_letters "${misses:0:9}${inside:1}${misses:9:1}"
            break
        fi
        type_letters "$inside"
        answer "Slovo dokončeno" || { fail "word $words was not solved by its letters \"$inside\""; return; }
        least=$((least + 100 + 10 * (${#inside} - 1)))
    done
    answer "Konec hry" || { fail "no \"Konec hry\" after the tenth miss"; return; }
    local entry
    entry=$(window "Nejlepší skóre")
    [ -n "$entry" ] || { fail "no name asked for a score of at least $planned"; return; }
    xdotool windowfocus --sync "$entry"
    import -window "$entry" "$WORK/entry-before.png"
    xdotool type --delay 80 "Balíček"
    # The record shows the name once it has been painted.
    for _ in $(seq 50); do
        import -window "$entry" "$SHOTS/package-high-score-entry.png"
        [ "$(compare -metric AE "$WORK/entry-before.png" "$SHOTS/package-high-score-entry.png" null: 2>&1)" != 0 ] && break
        sleep 0.1
    done
    xdotool key Return
    for _ in $(seq 100); do [ -s "$TABLE" ] && break; sleep 0.1; done
    [ -s "$TABLE" ] || { fail "no table written to the player's folder $TABLE"; return; }
    window_gone "Nejlepší skóre" || { fail "the high-score dialog stayed"; return; }
    main_window
    menu $MENU_HRA Up Return || { fail "the menu Hra did not open"; return; }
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
    CASE=high_score_kept
    start
    main_window || { fail "no main window at the second start"; return; }
    menu $MENU_HRA Down Down Return || { fail "the menu Hra did not open"; return; }
    table=$(window "Nejlepší skóre")
    [ -n "$table" ] || { fail "the table was not shown at the second start"; return; }
    import -window "$table" "$SHOTS/package-table-after-restart.png"
    [ "$(compare -metric AE "$SHOTS/package-table-shipped.png" "$SHOTS/package-table-after-restart.png" null: 2>&1)" != 0 ] ||
        { fail "the table looks as shipped"; return; }
    answer "Nejlepší skóre" || { fail "the table did not close"; return; }
    main_window
    menu $MENU_HRA Up Return || { fail "the menu Hra did not open"; return; }
    finished && [ "$STATUS" -eq 0 ] || { fail "the second start did not end well ($STATUS)"; return; }
    decoded_table "$TABLE" | cmp -s - "$WORK/table.txt" || { fail "the table changed at the second start"; return; }
    ok "the second start shows the table with Balíček,$score (package-table-after-restart.png)"
}

# --- a player with a one-word list of their own -----------------------------------------------
case_own_word_list() {
    CASE=own_word_list
    new_player words
    as_player mkdir -p "$OWN"
    printf '%s\n' "KOLOVRAT" | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' |
        as_player sh -c "cat > '$OWN/Tajenky.txt'"
    start
    main_window || { fail "no main window"; return; }
    # Only A, L, O, R and V lie inside KOLOVRAT; no word of the shipped list has exactly these.
    local inside
    inside=$(hint)
    shot 0 249 473 122 own-word
    [ "$inside" = alorv ] || { fail "the word is not KOLOVRAT: letters inside \"$inside\""; return; }
    type_letters "olvra"
    answer "Slovo dokončeno" || { fail "KOLOVRAT was not solved"; return; }
    answer "Vyčerpaná zásoba" || { fail "no \"Vyčerpaná zásoba\" after the only word"; return; }
    main_window
    menu $MENU_HRA Up Return || { fail "the menu Hra did not open"; return; }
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
    CASE=own_appearances
    new_player looks
    # "Moje" is new; "Standard" has the shipped name and wins over the shipped folder.
    local name colour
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
    colour=$(wait_pixel 200 100 "171 18 137")
    [ "$colour" = "171 18 137" ] || { fail "the player's Standard is not used: $colour"; return; }
    menu $MENU_NASTAVENI Down Return || { fail "the menu Nastavení did not open"; return; }
    local chooser
    chooser=$(window "Vybrat vzhled")
    [ -n "$chooser" ] || { fail "no chooser"; return; }
    import -window "$chooser" "$SHOTS/package-own-appearance-chooser.png"
    # Moje, Noc, Standard, Tabule: the first is the player's own.
    keys_to "$chooser" Home Return
    window_gone "Vybrat vzhled" || { fail "the chooser stayed"; return; }
    main_window
    colour=$(wait_pixel 200 100 "18 171 52")
    shot 0 0 473 375 own-appearance
    [ "$colour" = "18 171 52" ] || { fail "the player's Moje is not shown: $colour"; return; }
    menu $MENU_HRA Up Return || { fail "the menu Hra did not open"; return; }
    finished && [ "$STATUS" -eq 0 ] || { fail "the game did not end well ($STATUS)"; return; }
    grep -q '^Vzhled=Moje$' "$SETTINGS" || { fail "Moje not saved in $SETTINGS"; return; }
    ok "the player's Standard replaced the shipped one; Moje was offered, chosen, shown and saved"
}

for test_case in case_shipped_data_and_high_score case_own_word_list case_own_appearances; do
    $test_case
done

# Nothing was written into the unpacked package.
CASE=package_untouched
dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed 's|^\./|/|; s|/$||' | grep . | sort > "$WORK/packaged.txt"
(cd "$ROOTFS" && find . -mindepth 1 | sed 's|^\.||' | sort) | cmp -s - "$WORK/packaged.txt" ||
    fail "files appeared in or vanished from the unpacked package"

if [ "$FAILED" -ne 0 ]; then
    echo "$FAILED check(s) failed"
    exit 1
fi
echo "the package passed every check; screenshots in $SHOTS"

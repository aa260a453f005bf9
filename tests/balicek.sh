#!/usr/bin/env bash
# Makes the Debian package from the current build with cpack, checks what is in it and what
# it depends on, runs lintian on it, then unpacks it into a folder the player cannot write
# and plays it under Xvfb as the user nobody, with the helpers of okna.sh: the shipped word
# list and table, a score entered after a lost game and found again at the next start, and a
# word list and appearances of the player's own in the player's data folder.
#
# usage: balicek.sh <build folder> <source folder> <kolovrat-highscore> <cpack>
# Screenshots go to $KOLOVRAT_SHOTS (named package-*.png) when it is set.
set -uo pipefail
# okna.sh sets a UTF-8 locale, which here also keeps file names as they are (tar escapes
# letters like á in the C locale) and gives one sort order.
source "$(dirname "${BASH_SOURCE[0]}")/okna.sh"

BUILD=$1
SOURCE=$2
HIGHSCORE=$3
CPACK=$4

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

# --- the package --------------------------------------------------------------------------
begin_case build
"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" > "$WORK/logs/cpack.log" 2>&1 ||
    { cat "$WORK/logs/cpack.log"; fail "cpack failed"; exit 1; }
DEB=$(ls "$WORK"/pkg/*.deb 2> /dev/null)
[ "$(printf '%s\n' "$DEB" | grep -c .)" -eq 1 ] || { fail "not one .deb: $DEB"; exit 1; }
ok "$(basename "$DEB") made, $(stat -c %s "$DEB") bytes"

# --- its files ------------------------------------------------------------------------------
begin_case contents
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
begin_case control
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
begin_case lintian
lintian --display-info --pedantic "$DEB" > "$WORK/lintian.txt" 2>&1
status=$?
cat "$WORK/lintian.txt"
grep -q '^E: ' "$WORK/lintian.txt" && fail "lintian reports errors"
# 0: nothing at error level; 1: errors, caught above; anything else: lintian did not run.
[ "$status" -le 1 ] || fail "lintian ended with status $status"
[ "$FAILED" -eq 0 ] && ok "no errors ($(grep -c '^W: ' "$WORK/lintian.txt") warnings)"

# --- unpacked: the binary and the documents ---------------------------------------------------
begin_case unpacked
ROOTFS=$WORK/root
mkdir "$ROOTFS"
dpkg-deb -x "$DEB" "$ROOTFS" || { fail "dpkg-deb -x failed"; exit 1; }
chown -R root:root "$ROOTFS"
chmod 755 "$ROOTFS"
PROGRAM=$ROOTFS/usr/games/kolovrat
SHIPPED=$ROOTFS/usr/share/games/kolovrat
DOCS=$ROOTFS/usr/share/doc/kolovrat
readelf -S "$PROGRAM" | grep -qE '\.symtab|\.debug_|\.comment' && fail "the executable is not stripped"
# No trace of the machine that built it: neither the source nor the build folder. A
# sanitizer build is the exception for its executable: the reports name the source files.
SANITIZED=""
readelf -d "$PROGRAM" | grep -q 'NEEDED.*lib\(a\|ub\)san' && SANITIZED=$PROGRAM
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
dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed 's|^\./|/|; s|/$||' | grep . | sort > "$WORK/packaged.txt"
(cd "$ROOTFS" && find . -mindepth 1 | sed 's|^\.||' | sort) | cmp -s - "$WORK/packaged.txt" ||
    fail "files appeared in or vanished from the unpacked package"

finish "the package passed every check" "check(s)"

#!/usr/bin/env bash
# The word list window of the real kolovrat in a real X server (Xvfb) the size of a small
# laptop screen, 1366 x 768: opened from the menu, a word added and saved and then dealt in
# the running game, a UTF-8 file with LF line ends taken in with its refused line shown.
# Keyboard and mouse through xdotool, screenshots through ImageMagick; each case gets a fresh
# copy of the game folder and fresh user settings.
#
# usage: realny_tajenky.sh <kolovrat executable> <shipped Data folder>
# KOLOVRAT_SHOTS=<folder> keeps the screenshots there.
set -uo pipefail
unset QT_QPA_PLATFORM # the game must show real windows here

EXE=$1
DATA=$2
WORK=$(mktemp -d /tmp/kolovrat-tajenky.XXXXXX)
SHOTS=${KOLOVRAT_SHOTS:-$WORK/shots}
mkdir -p "$SHOTS"
SCREEN_W=1366
SCREEN_H=768
FAILED=0
CASE=""
PID=""
XVFB_PID=""

# Only what this script started is stopped, by its process number.
stop_game() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
        kill -9 "$PID" 2>/dev/null
        wait "$PID" 2>/dev/null
    fi
    PID=""
}

cleanup() {
    stop_game
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# --- the X server ---------------------------------------------------------------------
exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp -noreset > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"
exec 3>&-

# --- helpers --------------------------------------------------------------------------
fail() {
    echo "FAIL [$CASE]: $*"
    import -window root "$SHOTS/fail-$CASE.png" 2>/dev/null
    FAILED=$((FAILED + 1))
    stop_game
    return 1
}

ok() { echo "ok   [$CASE]: $*"; }

new_game() {
    GAME=$WORK/$CASE
    rm -rf "$GAME" "$WORK/config-$CASE"
    mkdir -p "$GAME" "$WORK/run"
    chmod 700 "$WORK/run"
    cp "$EXE" "$GAME/kolovrat"
    cp -r "$DATA" "$GAME/Data"
    export XDG_CONFIG_HOME=$WORK/config-$CASE XDG_RUNTIME_DIR=$WORK/run XDG_DATA_HOME=$WORK/data-$CASE
    LIST=$GAME/Data/Tajenky.txt
}

# Writes a word list of the given lines (UTF-8 in, Windows-1250 with CR LF out).
words() {
    printf '%s\n' "$@" | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' > "$LIST"
}

# True when the word list holds this line (given in UTF-8).
list_has() {
    iconv -f WINDOWS-1250 -t UTF-8 "$LIST" 2>/dev/null | tr -d '\r' | grep -qx -- "$1"
}

start() {
    "$GAME/kolovrat" > "$WORK/$CASE.log" 2>&1 &
    PID=$!
}

# Waits for a visible window with exactly this title and prints its id.
window() {
    timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

visible() {
    [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}

# Waits until no window with this title is visible.
gone() {
    for _ in $(seq 150); do
        visible "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Waits until the command succeeds, for at most 15 seconds.
until_true() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

finished() {
    for _ in $(seq 150); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PID" 2>/dev/null && return 1
    wait "$PID"
    STATUS=$?
    PID=""
}

main_window() {
    MAIN=$(window "Kolovrat 1.1")
    [ -n "$MAIN" ] || return 1
    xdotool windowfocus --sync "$MAIN"
    eval "$(xdotool getwindowgeometry --shell "$MAIN")"
    WIN_X=$X
    WIN_Y=$Y
    MENU_H=$((HEIGHT - 375))
}

# Opens a menu by a click on its caption and picks an item with the arrow keys: the menus
# have no letters of their own.
menu() {
    local x=$1
    shift
    xdotool windowfocus --sync "$MAIN"
    xdotool mousemove 0 0
    sleep 0.1
    xdotool mousemove $((WIN_X + x)) $((WIN_Y + MENU_H / 2))
    sleep 0.1
    xdotool click 1
    sleep 0.4
    xdotool key --delay 80 "$@"
}
MENU_HRA=20
MENU_NASTAVENI=75

# Nastavení, then its second item, Tajenky...; prints the window's id.
open_word_list() {
    menu $MENU_NASTAVENI Down Down Return
    local id
    id=$(window "Tajenky")
    [ -n "$id" ] || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null
    echo "$id"
}

answer() {
    local id
    id=$(window "$1")
    [ -n "$id" ] || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key Return
}

# A screenshot of a whole window.
window_shot() {
    local geometrie
    geometrie=$(xdotool getwindowgeometry --shell "$1") || return 1
    (
        eval "$geometrie"
        import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$SHOTS/$2.png" 2>/dev/null
    )
}

# A screenshot of the window once it has stopped changing: two in a row alike.
settled_shot() {
    window_shot "$1" "$2"
    for _ in $(seq 50); do
        cp "$SHOTS/$2.png" "$WORK/before.png"
        sleep 0.1
        window_shot "$1" "$2"
        [ "$(compare -metric AE "$SHOTS/$2.png" "$WORK/before.png" null: 2>&1)" = "0" ] && return 0
    done
    return 1
}

# Waits until the window no longer looks like the given screenshot.
changed_from() {
    for _ in $(seq 150); do
        window_shot "$1" now
        [ "$(compare -metric AE "$SHOTS/now.png" "$SHOTS/$2.png" null: 2>&1)" = "0" ] || return 0
        sleep 0.1
    done
    return 1
}

# The masked word of the main window.
word_shot() {
    import -window root -crop "313x41+$((WIN_X + 16))+$((WIN_Y + MENU_H + 249 + 6))" "$SHOTS/$1.png" 2>/dev/null
}

same_picture() {
    [ "$(compare -metric AE "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1)" = "0" ]
}

# After a solved word: waits for the next masked word to settle into the picture "next";
# status 2 when the supply ran dry instead, which a list of two words must not.
next_word() {
    gone "Slovo dokončeno" || return 1
    word_shot next
    for _ in $(seq 50); do
        cp "$SHOTS/next.png" "$WORK/before.png"
        sleep 0.1
        word_shot next
        if [ "$(compare -metric AE "$SHOTS/next.png" "$WORK/before.png" null: 2>&1)" = "0" ]; then
            visible "Vyčerpaná zásoba" && return 2
            return 0
        fi
    done
    return 1
}

type_keys() {
    xdotool windowfocus --sync "$MAIN"
    xdotool type --delay 60 "$1"
}

# The window's text as OCR reads it (enlarged, which small print needs), when tesseract is
# there; in Czech if its data is.
ocr() {
    command -v tesseract > /dev/null || return 1
    local jazyk=eng
    tesseract --list-langs 2>/dev/null | grep -qx ces && jazyk=ces
    convert "$SHOTS/$1.png" -resize 300% "$WORK/ocr.png"
    tesseract "$WORK/ocr.png" stdout -l "$jazyk" 2>/dev/null
}

# --- the cases ------------------------------------------------------------------------

case_add_word_then_dealt() {
    CASE=add_word_then_dealt
    new_game
    words "PES"
    start
    main_window || { fail "no main window"; return; }
    word_shot pes-start
    local id
    id=$(open_word_list) || { fail "the menu did not open the window \"Tajenky\""; return; }
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le $SCREEN_W ] && [ $((Y + HEIGHT)) -le $SCREEN_H ] ||
        { fail "the window ($WIDTH x $HEIGHT at $X,$Y) leaves the screen"; return; }
    [ "$WIDTH" -le 1300 ] && [ "$HEIGHT" -le 700 ] || { fail "the window is $WIDTH x $HEIGHT"; return; }
    settled_shot "$id" tajenky-open
    # The box for the word has the focus: a bad entry shows its reason beside it.
    xdotool type --delay 60 "kočka1"
    changed_from "$id" tajenky-open || { fail "typing changed nothing in the window"; return; }
    settled_shot "$id" tajenky-reason
    xdotool key BackSpace Return
    xdotool key alt+u
    until_true list_has "KOČKA" || { fail "KOČKA was not saved to Data/Tajenky.txt"; return; }
    list_has "PES" || { fail "PES is gone from the list"; return; }
    settled_shot "$id" tajenky-saved
    xdotool key Escape
    gone "Tajenky" || { fail "Escape did not close a saved window"; return; }

    # PES is still the word; once solved, the next comes from the new list of two.
    main_window
    word_shot pes-again
    same_picture pes-start pes-again || { fail "the word on screen changed when the list was saved"; return; }
    type_keys "e"
    answer "Slovo dokončeno" || { fail "PES was not solved"; return; }
    next_word
    case $? in
    0) ;;
    2) fail "the supply ran dry: the new word never came in"; return ;;
    *) fail "no next word"; return ;;
    esac
    local poradi="right after PES"
    if same_picture next pes-start; then
        poradi="after PES once more"
        # PES again: solving it must deal KOČKA, still without an exhausted supply.
        type_keys "e"
        answer "Slovo dokončeno" || { fail "PES was not solved the second time"; return; }
        next_word || { fail "no KOČKA after PES"; return; }
        same_picture next pes-start && { fail "PES a third time"; return; }
    fi
    # O, Č and K are KOČKA's hidden letters and none of PES's: only KOČKA ends with them.
    type_keys "ock"
    answer "Slovo dokončeno" || { fail "KOČKA was never dealt"; return; }
    stop_game
    ok "added and saved in the window from the menu; PES stayed; KOČKA was dealt from the new list ($poradi)"
}

case_import_with_refused_line() {
    CASE=import_with_refused_line
    new_game
    words "! Zvířata" "PES"
    printf 'žirafa\nkočka2\nhroch\n' > "$WORK/slova.txt"
    start
    main_window || { fail "no main window"; return; }
    local id dialog preview
    id=$(open_word_list) || { fail "no window \"Tajenky\""; return; }
    xdotool key alt+s
    dialog=$(window "Načíst tajenky ze souboru")
    [ -n "$dialog" ] || { fail "no file dialog"; return; }
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    settled_shot "$dialog" file-dialog
    xdotool type --delay 30 "$WORK/slova.txt"
    xdotool key Return
    preview=$(window "Tajenky ze souboru")
    [ -n "$preview" ] || { fail "no preview of the file"; return; }
    settled_shot "$preview" import-preview
    if text=$(ocr import-preview); then
        echo "$text" | grep -q 'Odmítnuto: Nepovolený znak "2"' ||
            { fail "the refused line is not shown: $(echo "$text" | tr '\n' ' ')"; return; }
    else
        echo "note [$CASE]: tesseract missing, the preview is checked by its result only"
    fi
    xdotool windowfocus --sync "$preview" 2>/dev/null
    xdotool key Return
    gone "Tajenky ze souboru" || { fail "Enter did not take the lines"; return; }
    settled_shot "$id" import-added
    list_has "ŽIRAFA" && { fail "saved before Uložit"; return; }
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key alt+u
    until_true list_has "HROCH" || { fail "the taken lines were not saved"; return; }
    list_has "ŽIRAFA" || { fail "ŽIRAFA missing"; return; }
    list_has "! Moje slova" || { fail "no theme \"Moje slova\""; return; }
    list_has "KOČKA2" && { fail "the refused line was saved"; return; }
    xdotool key Escape
    gone "Tajenky" || { fail "the window did not close"; return; }
    main_window
    menu $MENU_HRA Up Return
    finished || { fail "the game did not end"; return; }
    ok "a UTF-8 LF file: the preview shows the refused line, the taken ones saved under \"Moje slova\""
}

case_faults_of_a_hand_edited_list() {
    CASE=faults_of_a_hand_edited_list
    new_game
    words "! Zvířata" "PES" "KOČKA"
    start
    main_window || { fail "no main window"; return; }
    # Edited by hand while the game runs: a digit and a word twice.
    words "! Zvířata" "PES" "KOČKA" "kos1" "" "! Ptáci" "pes"
    local id
    id=$(open_word_list) || { fail "no window \"Tajenky\""; return; }
    settled_shot "$id" tajenky-faults
    if text=$(ocr tajenky-faults); then
        echo "$text" | grep -q "Seznam nelze uložit" && echo "$text" | grep -q 'Nepovolený znak "1"' ||
            { fail "the faults are not shown: $(echo "$text" | tr '\n' ' ')"; return; }
    fi
    # Uložit is off: its letter saves nothing, as the file shows once the game has ended.
    cp "$LIST" "$WORK/hand-edited.txt"
    xdotool key alt+u
    xdotool key Escape
    gone "Tajenky" || { fail "the window did not close"; return; }
    main_window
    menu $MENU_HRA Up Return
    finished || { fail "the game did not end"; return; }
    cmp -s "$LIST" "$WORK/hand-edited.txt" || { fail "a faulty list was saved"; return; }
    ok "a list edited by hand while the game runs: its faults shown, nothing saved"
}

for test_case in case_add_word_then_dealt case_import_with_refused_line case_faults_of_a_hand_edited_list; do
    $test_case
done

if [ "$FAILED" -ne 0 ]; then
    echo "$FAILED case(s) failed; screenshots in $SHOTS"
    [ -z "${KOLOVRAT_SHOTS:-}" ] && cp -r "$SHOTS" /tmp/kolovrat-tajenky-failed-shots 2>/dev/null
    exit 1
fi
echo "all word list window cases passed"

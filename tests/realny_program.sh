#!/usr/bin/env bash
# Plays the real kolovrat in a real X server (Xvfb) as a player would: keyboard and mouse
# through xdotool, screenshots through ImageMagick. Each case gets a fresh copy of the game
# folder, so the executable finds its Data folder beside itself, and fresh user settings.
#
# usage: realny_program.sh <kolovrat executable> <shipped Data folder> <kolovrat-highscore>
set -uo pipefail
unset QT_QPA_PLATFORM # the game must show real windows here

EXE=$1
DATA=$2
HIGHSCORE=$3
WORK=$(mktemp -d /tmp/kolovrat-x.XXXXXX)
SHOTS=${KOLOVRAT_SHOTS:-$WORK/shots}
mkdir -p "$SHOTS"
SCREEN_W=1280
SCREEN_H=1024
MENU_H=0 # measured at the first start
FAILED=0
CASE=""

cleanup() {
    pkill -P $$ kolovrat 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# --- the X server ---------------------------------------------------------------------
exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"
exec 3>&-

# --- helpers --------------------------------------------------------------------------
fail() {
    echo "FAIL [$CASE]: $*"
    import -window root "$SHOTS/fail-$CASE.png" 2>/dev/null
    FAILED=$((FAILED + 1))
    pkill -9 -P $$ kolovrat 2>/dev/null
    return 1
}

ok() { echo "ok   [$CASE]: $*"; }

# A fresh game folder and fresh user settings.
new_game() {
    GAME=$WORK/$CASE
    rm -rf "$GAME" "$WORK/config-$CASE"
    mkdir -p "$GAME" "$WORK/run"
    chmod 700 "$WORK/run"
    cp "$EXE" "$GAME/kolovrat"
    cp -r "$DATA" "$GAME/Data"
    export XDG_CONFIG_HOME=$WORK/config-$CASE XDG_RUNTIME_DIR=$WORK/run
    SETTINGS=$XDG_CONFIG_HOME/Kolovrat/Kolovrat.conf
}

# Writes a word list of the given lines (UTF-8 in, Windows-1250 with CR LF out).
words() {
    printf '%s\n' "$@" | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' > "$GAME/Data/Tajenky.txt"
}

start() {
    "$GAME/kolovrat" > "$WORK/$CASE.log" 2>&1 &
    PID=$!
}

# Waits for a window with exactly this title and prints its id.
window() {
    timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# Waits for the process to end and sets STATUS.
finished() {
    local pid=$1
    for _ in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        STATUS=timeout
        return 1
    fi
    wait "$pid"
    STATUS=$?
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

# Opens a menu of the menu bar by a click on its caption (x within the window) and picks
# an item with the arrow keys.
menu() {
    local x=$1
    shift
    # There is no window manager: give the focus back after a closed box took it away.
    xdotool windowfocus --sync "$MAIN"
    # Move in from elsewhere, so that the window sees the pointer arrive.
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
MENU_NAPOVEDA=135

type_keys() {
    xdotool windowfocus --sync "$MAIN"
    xdotool type --delay 60 "$1"
    sleep 0.3
}

# Answers a message box with Enter once it is there.
answer() {
    local id
    id=$(window "$1")
    [ -n "$id" ] || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key Return
    sleep 0.3
}

# The colour of one pixel of the client area, as "r g b".
pixel() {
    import -window root -crop "1x1+$((WIN_X + $1))+$((WIN_Y + MENU_H + $2))" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# A screenshot of a rectangle of the client area.
shot() {
    import -window root -crop "$3x$4+$((WIN_X + $1))+$((WIN_Y + MENU_H + $2))" "$SHOTS/$5.png" 2>/dev/null
}

same_picture() {
    [ "$(compare -metric AE "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1)" = "0" ]
}

quit_by_menu() {
    menu $MENU_HRA Up Return
}

# --- the cases ------------------------------------------------------------------------

case_start_and_close() {
    CASE=start_and_close
    new_game
    start
    main_window || { fail "the window \"Kolovrat 1.1\" did not appear"; return; }
    shot 0 0 474 375 main-window
    local cx=$(((SCREEN_W - 474) / 2)) cy=$(((SCREEN_H - 375 - MENU_H) / 2))
    [ "$WIN_X" -eq "$cx" ] && [ "$WIN_Y" -eq "$cy" ] || { fail "not centred: $WIN_X,$WIN_Y instead of $cx,$cy"; return; }
    [ -z "$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$MAIN")" ] ||
        { fail "another window besides the main one is visible"; return; }
    quit_by_menu
    finished $PID || { fail "did not end after Konec"; return; }
    [ "$STATUS" -eq 0 ] || { fail "exit status $STATUS"; return; }
    grep -q '^Vzhled=Standard$' "$SETTINGS" || { fail "Vzhled not saved"; return; }
    grep -q "^Pozice=\"\?$cx,$cy\"\?\$" "$SETTINGS" || { fail "Pozice not saved"; return; }
    ok "shipped Data: window shown centred, closed with status 0, settings saved"
}

case_missing_word_list() {
    CASE=missing_word_list
    new_game
    rm "$GAME/Data/Tajenky.txt"
    start
    answer "Chyba" || { fail "no error box"; return; }
    finished $PID || { fail "did not end after the error box"; return; }
    [ "$STATUS" -ne 0 ] || { fail "exit status 0 after a fatal error"; return; }
    [ ! -e "$SETTINGS" ] || { fail "settings were written"; return; }
    ok "missing word list: error box, exit status $STATUS, nothing saved"
}

case_word_from_keyboard() {
    CASE=word_from_keyboard
    new_game
    words "!jediné slovo" "žluťoučký kůň"
    start
    main_window || { fail "no main window"; return; }
    type_keys "lutocky"
    answer "Slovo dokončeno" || { fail "no \"Slovo dokončeno\" box"; return; }
    answer "Vyčerpaná zásoba" || { fail "no exhaustion box for a one-word list"; return; }
    kill -0 $PID || { fail "the game ended"; return; }
    quit_by_menu
    # 190 points beat the shipped table: the closing offers them.
    answer "Nejlepší skóre" || { fail "the score was not offered on close"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    ok "a word solved from the keyboard with accents, both boxes answered, score offered on close"
}

case_lost_game_and_high_score() {
    CASE=lost_game_and_high_score
    new_game
    words "SLOVO"
    start
    main_window || { fail "no main window"; return; }
    shot 0 0 400 249 scene-stage0
    # Three words without a miss make 360 points; nine misses take 180 of them.
    for _ in 1 2 3; do
        type_keys "olv"
        answer "Slovo dokončeno" || { fail "no \"Slovo dokončeno\""; return; }
        answer "Vyčerpaná zásoba" || { fail "no exhaustion box"; return; }
    done
    type_keys "abcdefghi"
    shot 0 0 400 249 scene-stage9
    same_picture scene-stage0 scene-stage9 && { fail "stage 9 looks like stage 0"; return; }
    type_keys "j"
    answer "Konec hry" || { fail "no \"Konec hry\" box"; return; }
    local dialog
    dialog=$(window "Nejlepší skóre")
    [ -n "$dialog" ] || { fail "no high-score dialog for 180 points"; return; }
    sleep 0.3
    xdotool type --delay 60 "Tester"
    xdotool key Return
    sleep 0.5
    "$HIGHSCORE" --print "$GAME/Data/Main/HighScore.dat" > "$WORK/table.txt"
    # Rank 8, below Křemílek's 200 (line 1 is the header).
    [ "$(sed -n 9p "$WORK/table.txt")" = "Tester,180" ] || { fail "Tester,180 not at rank 8: $(cat "$WORK/table.txt")"; return; }

    # A miss shows stage 1; Ctrl+N starts a new game on stage 0 again.
    main_window
    type_keys "x"
    shot 0 0 400 249 scene-stage1
    same_picture scene-stage0 scene-stage1 && { fail "a miss did not change the picture"; return; }
    xdotool key ctrl+n
    sleep 0.5
    shot 0 0 400 249 scene-after-new
    same_picture scene-stage0 scene-after-new || { fail "Ctrl+N did not show stage 0"; return; }

    menu $MENU_NAPOVEDA Down Return
    answer "O programu" || { fail "no About box"; return; }
    menu $MENU_HRA Down Down Return
    answer "Nejlepší skóre" || { fail "the table was not shown"; return; }
    quit_by_menu
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    ok "lost game offered 180, name entered, found decoded at rank 8; Ctrl+N, About, table"
}

case_hint() {
    CASE=hint
    new_game
    words "KOLOVRAT"
    start
    main_window || { fail "no main window"; return; }
    # Button A (interior letter) and button B (not in the word), a few pixels inside.
    local a_x=19 a_y=$((249 + 48 + 3)) b_x=$((19 + 24)) before
    before=$(pixel $a_x $a_y)
    xdotool keydown ctrl keydown k keydown o keydown l keydown v
    sleep 0.4
    shot 0 249 473 122 hint
    read -r r g b <<< "$(pixel $a_x $a_y)"
    read -r br bg bb <<< "$(pixel $b_x $a_y)"
    xdotool keyup v keyup l keyup o keyup k keyup ctrl
    sleep 0.4
    # The style shades the red face a little; red must clearly dominate.
    [ "$r" -gt 200 ] && [ $((r - g)) -gt 90 ] && [ $((r - b)) -gt 90 ] || { fail "button A is not red: $r $g $b"; return; }
    [ "$br $bg $bb" = "$before" ] || { fail "button B changed colour: $br $bg $bb"; return; }
    [ "$(pixel $a_x $a_y)" = "$before" ] || { fail "the hint stayed after the keys were released"; return; }
    quit_by_menu
    finished $PID
    ok "Ctrl+K+O+L+V turns A red and leaves B; released, the colours come back"
}

case_appearance_chooser() {
    CASE=appearance_chooser
    new_game
    start
    main_window || { fail "no main window"; return; }
    shot 0 0 400 249 standard
    menu $MENU_NASTAVENI Down Return
    local chooser
    chooser=$(window "Vybrat vzhled")
    [ -n "$chooser" ] || { fail "no chooser"; return; }
    # Noc, Standard, Tabule: Standard is selected, Up picks Noc.
    xdotool key Up Return
    sleep 0.5
    shot 0 0 400 249 noc
    same_picture standard noc && { fail "the appearance did not change"; return; }
    xdotool windowmove --sync "$MAIN" 100 150
    main_window
    quit_by_menu
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed"; return; }
    grep -q '^Vzhled=Noc$' "$SETTINGS" || { fail "Noc not saved: $(cat "$SETTINGS")"; return; }

    start
    main_window || { fail "no main window on the second start"; return; }
    [ "$WIN_X,$WIN_Y" = "100,150" ] || { fail "position not restored: $WIN_X,$WIN_Y"; return; }
    shot 0 0 400 249 noc-again
    same_picture noc noc-again || { fail "Noc not loaded on the second start"; return; }
    quit_by_menu
    finished $PID
    ok "chooser switched to Noc; position and appearance restored at the next start"
}

case_single_copy() {
    CASE=single_copy
    new_game
    start
    local first=$PID
    main_window || { fail "no main window"; return; }
    start
    local second=$PID
    answer "Chyba" || { fail "the second copy showed no error box"; return; }
    finished $second || { fail "the second copy did not end"; return; }
    [ "$STATUS" -ne 0 ] || { fail "the second copy ended with status 0"; return; }
    kill -0 $first || { fail "the first copy ended too"; return; }
    kill -9 $first
    wait $first 2>/dev/null
    start
    main_window || { fail "a killed copy's lock blocked the next start"; return; }
    quit_by_menu
    finished $PID
    ok "a second copy is refused while the first runs; a killed copy does not block"
}

case_scale_factor_2() {
    CASE=scale_factor_2
    new_game
    QT_SCALE_FACTOR=2 "$GAME/kolovrat" > "$WORK/$CASE.log" 2>&1 &
    PID=$!
    main_window || { fail "no main window at scale 2"; return; }
    # Twice the client area, and the whole window still fits a 1920 x 1080 screen.
    [ "$WIDTH" -eq 948 ] || { fail "width $WIDTH at scale 2"; return; }
    [ "$HEIGHT" -ge 750 ] && [ "$HEIGHT" -le 1080 ] || { fail "height $HEIGHT at scale 2"; return; }
    import -window root -crop "${WIDTH}x${HEIGHT}+$WIN_X+$WIN_Y" "$SHOTS/scale2.png" 2>/dev/null
    kill $PID
    wait $PID 2>/dev/null
    ok "at QT_SCALE_FACTOR=2 the window is ${WIDTH} x ${HEIGHT} and fits 1920 x 1080"
}

for test_case in case_start_and_close case_missing_word_list case_word_from_keyboard \
    case_lost_game_and_high_score case_hint case_appearance_chooser case_single_copy case_scale_factor_2; do
    $test_case
done

if [ "$FAILED" -ne 0 ]; then
    echo "$FAILED case(s) failed; screenshots in $SHOTS"
    [ -z "${KOLOVRAT_SHOTS:-}" ] && cp -r "$SHOTS" /tmp/kolovrat-failed-shots 2>/dev/null
    exit 1
fi
echo "all real-window cases passed"

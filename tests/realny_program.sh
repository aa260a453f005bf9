#!/usr/bin/env bash
# Plays the real kolovrat in a real X server (Xvfb) as a player would, with the helpers of
# okna.sh. Each case gets a fresh copy of the game folder, so the executable finds its Data
# folder beside itself, and fresh user settings.
#
# The only plain wait beyond the poll intervals is the X server's key auto-repeat, which
# needs real time to pass.
#
# usage: realny_program.sh <kolovrat executable> <shipped Data folder> <kolovrat-highscore> <zavri_hned>
# KOLOVRAT_SHOTS=<folder> keeps the screenshots there; KOLOVRAT_CASES picks cases by name.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/okna.sh"

EXE=$1
DATA=$2
HIGHSCORE=$3
CLOSE_AT_ONCE=$4
SCREEN_W=1280
SCREEN_H=1024
begin_work kolovrat-x /tmp/kolovrat-failed-shots
start_display $SCREEN_W $SCREEN_H

# Waits for whichever of the titles shows first; sets SEEN to that title and SEEN_ID.
first_window() {
    local title
    SEEN=""
    SEEN_ID=""
    seen_one() {
        for title in "$@"; do
            SEEN_ID=$(visible "$title")
            [ -n "$SEEN_ID" ] && SEEN=$title && return 0
        done
        return 1
    }
    wait_until "$WINDOW_TIMEOUT" seen_one "$@"
}

# The hint's red: the style shades the red face a little; red must clearly dominate.
is_red() {
    local r g b
    read -r r g b <<< "$1"
    [ -n "$b" ] && [ "$r" -gt 200 ] && [ $((r - g)) -gt 90 ] && [ $((r - b)) -gt 90 ]
}

pixel_red() { is_red "$(pixel "$1" "$2")"; }

# --- the cases ------------------------------------------------------------------------

case_start_and_close() {
    new_game start_and_close
    start
    main_window || { fail "the window \"Kolovrat 1.1\" did not appear"; return; }
    shot 0 0 474 375 main-window
    local cx=$(((SCREEN_W - 474) / 2)) cy=$(((SCREEN_H - 375 - MENU_H) / 2))
    [ "$WIN_X" -eq "$cx" ] && [ "$WIN_Y" -eq "$cy" ] || { fail "not centred: $WIN_X,$WIN_Y instead of $cx,$cy"; return; }
    # The splash hides as the main window shows.
    wait_until "$CHANGE_TIMEOUT" popup_closed || { fail "another window besides the main one is visible"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec"; return; }
    [ "$STATUS" -eq 0 ] || { fail "exit status $STATUS"; return; }
    grep -q '^Vzhled=Standard$' "$SETTINGS" || { fail "Vzhled not saved"; return; }
    grep -q "^Pozice=\"\?$cx,$cy\"\?\$" "$SETTINGS" || { fail "Pozice not saved"; return; }
    ok "shipped Data: window shown centred, closed with status 0, settings saved"
}

# A close request sent the moment the main window maps counts every time: the game ends and
# saves its settings. Repeated, since such a request lands at a different point of the start
# each run.
case_close_at_once() {
    new_game close_at_once
    local run listener
    for run in $(seq 1 10); do
        rm -f "$SETTINGS"
        coproc LISTENER { "$CLOSE_AT_ONCE" "Kolovrat 1.1" "$WINDOW_TIMEOUT"; }
        listener=$LISTENER_PID
        read -r -t "$WINDOW_TIMEOUT" ready <&"${LISTENER[0]}" || { fail "run $run: the listener did not start"; return; }
        start
        wait "$listener" || { fail "run $run: the main window did not appear"; return; }
        finished $PID || { fail "run $run: the close request was lost, the game still runs"; return; }
        [ "$STATUS" -eq 0 ] || { fail "run $run: exit status $STATUS"; return; }
        grep -q '^Vzhled=Standard$' "$SETTINGS" || { fail "run $run: settings not saved"; return; }
    done
    ok "closed at the moment it appeared, ten times: each run ended with status 0 and saved its settings"
}

case_missing_word_list() {
    new_game missing_word_list
    rm "$GAME/Data/Tajenky.txt"
    start
    answer "Chyba" || { fail "no error box"; return; }
    finished $PID || { fail "did not end after the error box"; return; }
    [ "$STATUS" -ne 0 ] || { fail "exit status 0 after a fatal error"; return; }
    [ ! -e "$SETTINGS" ] || { fail "settings were written"; return; }
    ok "missing word list: error box, exit status $STATUS, nothing saved"
}

case_word_from_keyboard() {
    new_game word_from_keyboard
    words "!jediné slovo" "žluťoučký kůň"
    start
    main_window || { fail "no main window"; return; }
    type_keys "lutocky" || { fail "the main window did not take the focus"; return; }
    answer "Slovo dokončeno" || { fail "no \"Slovo dokončeno\" box"; return; }
    answer "Vyčerpaná zásoba" || { fail "no exhaustion box for a one-word list"; return; }
    kill -0 $PID || { fail "the game ended"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    # 190 points beat the shipped table: the closing offers them.
    answer "Nejlepší skóre" || { fail "the score was not offered on close"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    ok "a word solved from the keyboard with accents, both boxes answered, score offered on close"
}

rank_8_is_tester() {
    "$HIGHSCORE" --print "$GAME/Data/Main/HighScore.dat" > "$WORK/table.txt" 2>/dev/null &&
        [ "$(sed -n 9p "$WORK/table.txt")" = "Tester,180" ]
}

case_lost_game_and_high_score() {
    new_game lost_game_and_high_score
    words "SLOVO"
    start
    main_window || { fail "no main window"; return; }
    shot 0 0 400 249 scene-stage0
    # Three words without a miss make 360 points; nine misses take 180 of them.
    for _ in 1 2 3; do
        type_keys "olv" || { fail "the main window did not take the focus"; return; }
        answer "Slovo dokončeno" || { fail "no \"Slovo dokončeno\""; return; }
        answer "Vyčerpaná zásoba" || { fail "no exhaustion box"; return; }
    done
    type_keys "abcdefghi" || { fail "the main window did not take the focus"; return; }
    changed_shot 0 0 400 249 scene-stage9 scene-stage0 || { fail "stage 9 looks like stage 0"; return; }
    type_keys "j" || { fail "the main window did not take the focus"; return; }
    answer "Konec hry" || { fail "no \"Konec hry\" box"; return; }
    local dialog
    dialog=$(window "Nejlepší skóre")
    [ -n "$dialog" ] || { fail "no high-score dialog for 180 points"; return; }
    focus "$dialog" || { fail "the high-score dialog did not take the focus"; return; }
    xdotool type --delay 30 "Tester"
    xdotool key Return
    wait_until "$CHANGE_TIMEOUT" is_gone "$dialog" || { fail "the high-score dialog stayed after Enter"; return; }
    # Rank 8, below Křemílek's 200 (line 1 is the header).
    wait_until "$CHANGE_TIMEOUT" rank_8_is_tester || { fail "Tester,180 not at rank 8: $(cat "$WORK/table.txt")"; return; }

    # A miss shows stage 1; Ctrl+N starts a new game on stage 0 again.
    main_window || { fail "the main window is gone after the table"; return; }
    type_keys "x" || { fail "the main window did not take the focus"; return; }
    changed_shot 0 0 400 249 scene-stage1 scene-stage0 || { fail "a miss did not change the picture"; return; }
    xdotool key ctrl+n
    same_shot 0 0 400 249 scene-after-new scene-stage0 || { fail "Ctrl+N did not show stage 0"; return; }

    menu $MENU_NAPOVEDA Down Down Return || { fail "O programu could not be chosen"; return; }
    answer "O programu" || { fail "no About box"; return; }
    menu $MENU_HRA Down Down Return || { fail "Nejlepší skóre could not be chosen"; return; }
    answer "Nejlepší skóre" || { fail "the table was not shown"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    ok "lost game offered 180, name entered, found decoded at rank 8; Ctrl+N, About, table"
}

# Button A (an interior letter of KOLOVRAT) and button B (not in the word), a few pixels
# inside their faces.
A_X=19
A_Y=$((249 + 48 + 3))
B_X=$((19 + 24))

case_hint() {
    new_game hint
    words "KOLOVRAT"
    start
    main_window || { fail "no main window"; return; }
    local before_a before_b after_b
    before_a=$(pixel $A_X $A_Y)
    before_b=$(pixel $B_X $A_Y)
    xdotool keydown ctrl keydown k keydown o keydown l keydown v
    wait_until "$CHANGE_TIMEOUT" pixel_red $A_X $A_Y || { fail "button A is not red: $(pixel $A_X $A_Y)"; return; }
    shot 0 249 473 122 hint
    # The same repaint that turned A red has drawn B.
    after_b=$(pixel $B_X $A_Y)
    xdotool keyup v keyup l keyup o keyup k keyup ctrl
    [ "$after_b" = "$before_b" ] || { fail "button B changed colour: $after_b"; return; }
    wait_until "$CHANGE_TIMEOUT" pixel_is $A_X $A_Y "$before_a" ||
        { fail "the hint stayed after the keys were released: $(pixel $A_X $A_Y)"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec"; return; }
    ok "Ctrl+K+O+L+V turns A red and leaves B; released, the colours come back"
}

case_appearance_chooser() {
    new_game appearance_chooser
    start
    main_window || { fail "no main window"; return; }
    shot 0 0 400 249 standard
    menu $MENU_NASTAVENI Down Return || { fail "Vzhled could not be chosen"; return; }
    local chooser
    chooser=$(window "Vybrat vzhled")
    [ -n "$chooser" ] || { fail "no chooser"; return; }
    focus "$chooser" || { fail "the chooser did not take the focus"; return; }
    # Noc, Pohádka, Standard, Tabule, Zima: Standard is selected, two steps up is Noc.
    xdotool key Up Up Return
    wait_until "$CHANGE_TIMEOUT" is_gone "$chooser" || { fail "the chooser stayed after Enter"; return; }
    changed_shot 0 0 400 249 noc standard || { fail "the appearance did not change"; return; }
    xdotool windowmove --sync "$MAIN" 100 150
    main_window || { fail "the main window is gone after the move"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed"; return; }
    grep -q '^Vzhled=Noc$' "$SETTINGS" || { fail "Noc not saved: $(cat "$SETTINGS")"; return; }

    start
    main_window || { fail "no main window on the second start"; return; }
    [ "$WIN_X,$WIN_Y" = "100,150" ] || { fail "position not restored: $WIN_X,$WIN_Y"; return; }
    same_shot 0 0 400 249 noc-again noc || { fail "Noc not loaded on the second start"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec"; return; }
    ok "chooser switched to Noc; position and appearance restored at the next start"
}

case_single_copy() {
    new_game single_copy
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
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec"; return; }
    ok "a second copy is refused while the first runs; a killed copy does not block"
}

case_scale_factor_2() {
    new_game scale_factor_2
    start env QT_SCALE_FACTOR=2
    main_window || { fail "no main window at scale 2"; return; }
    # Twice the client area, and the whole window still fits a 1920 x 1080 screen.
    [ "$WIDTH" -eq 948 ] || { fail "width $WIDTH at scale 2"; return; }
    [ "$HEIGHT" -ge 750 ] && [ "$HEIGHT" -le 1080 ] || { fail "height $HEIGHT at scale 2"; return; }
    grab root "${WIDTH}x${HEIGHT}+$WIN_X+$WIN_Y" scale2
    kill $PID
    wait $PID 2>/dev/null
    ok "at QT_SCALE_FACTOR=2 the window is ${WIDTH} x ${HEIGHT} and fits 1920 x 1080"
}

case_alt_letters() {
    new_game alt_letters
    words "KAPR"
    start
    main_window || { fail "no main window"; return; }
    # The scene holds the miss counter "0 / 9" and the stage picture; the word is below.
    shot 0 0 473 249 scene-before
    shot 0 249 340 48 word-before
    focus "$MAIN" || { fail "the main window did not take the focus"; return; }
    # Alt+H is the menu Hra's access key: it opens the menu, and Esc twice leaves the menu bar.
    BEFORE=$(others)
    xdotool key alt+h
    wait_until "$CHANGE_TIMEOUT" new_window || { fail "Alt+H did not open the menu Hra"; return; }
    xdotool key --delay 40 Escape Escape
    wait_until "$CHANGE_TIMEOUT" is_gone "$POPUP" || { fail "the menu Hra stayed after Esc"; return; }
    xdotool key alt+a
    type_keys "a" || { fail "the main window did not take the focus"; return; }
    # The plain a comes after the Alt keys: once it shows, the game has dealt with them.
    changed_shot 0 249 340 48 word-a word-before || { fail "a plain a after the Alt keys did not uncover A"; return; }
    shot 0 0 473 249 scene-after-alt
    same_picture scene-before scene-after-alt || { fail "Alt+H or Alt+A counted as a miss"; return; }
    # Alt with a letter of the word uncovers nothing; a plain miss after it marks the moment.
    xdotool key alt+p
    type_keys "x" || { fail "the main window did not take the focus"; return; }
    changed_shot 0 0 473 249 scene-miss scene-before || { fail "a plain x after Alt+P counted no miss"; return; }
    shot 0 249 340 48 word-after-alt-p
    same_picture word-a word-after-alt-p || { fail "Alt+P uncovered P"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    ok "Alt+H opens the menu Hra and counts no miss, nor does Alt+A; Alt+P uncovers nothing; plain a and x still guess"
}

case_held_hint() {
    new_game held_hint
    words "KOLOVRAT"
    local delay_ms=660
    if command -v xset > /dev/null; then
        xset q | grep -q 'auto repeat: *on' || xset r on
        xset q | grep -q 'auto repeat: *on' || { fail "the X server's key auto-repeat cannot be switched on"; return; }
        delay_ms=$(xset q | sed -n 's/.*auto repeat delay: *\([0-9]*\).*/\1/p')
    else
        note "xset (x11-xserver-utils) is missing: relying on Xvfb's default auto-repeat, on after 660 ms"
    fi
    start
    main_window || { fail "no main window"; return; }
    local before_a
    before_a=$(pixel $A_X $A_Y)
    xdotool keydown ctrl keydown k keydown o keydown l keydown v
    wait_until "$CHANGE_TIMEOUT" pixel_red $A_X $A_Y || { fail "button A is not red: $(pixel $A_X $A_Y)"; return; }
    xdotool keyup ctrl
    # Real time has to pass: the X server starts repeating the held V only after its
    # auto-repeat delay. A second of repeats (press and release pairs) follows.
    sleep "$(((delay_ms + 1000) / 1000)).$(((delay_ms + 1000) % 1000 / 100))"
    pixel_red $A_X $A_Y || { fail "the hint went after Ctrl's release and the key repeat: A is $(pixel $A_X $A_Y)"; return; }
    xdotool keyup v
    wait_until "$CHANGE_TIMEOUT" pixel_is $A_X $A_Y "$before_a" ||
        { fail "A did not come back to its colour after V was released: $(pixel $A_X $A_Y)"; return; }
    xdotool keyup k keyup o keyup l
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec"; return; }
    ok "the hint held with K O L V stays through Ctrl's release and ${delay_ms} ms + 1 s of key repeat; V's release ends it"
}

# Focuses a box and waits until its picture stands still, then keeps it as a screenshot.
box_shot() {
    focus "$1" && settled_window "$1" "$2"
}

case_lock_files() {
    new_game lock_files
    # A copy killed before it wrote its process number leaves an empty lock behind.
    : > "$XDG_RUNTIME_DIR/kolovrat.lock"
    start
    first_window "Kolovrat 1.1" "Chyba" || { fail "neither the main window nor an error box appeared"; return; }
    [ "$SEEN" = "Kolovrat 1.1" ] || { fail "an empty lock file stopped the start with an error box"; return; }
    main_window || { fail "no main window"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }

    # The refusal of a second copy, to tell it from other error boxes by its look.
    start
    local first=$PID box
    main_window || { fail "no main window"; return; }
    start
    local second=$PID
    box=$(window "Chyba")
    [ -n "$box" ] || { fail "the second copy showed no error box"; return; }
    box_shot "$box" another-copy || { fail "the second copy's box did not settle"; return; }
    answer_id "$box" || { fail "the second copy's box stayed after Enter"; return; }
    finished $second || { fail "the second copy did not end"; return; }
    PID=$first
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $first || { fail "the first copy did not end after Konec"; return; }

    local checked="an empty lock does not block"
    if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1; then
        : > "$XDG_RUNTIME_DIR/kolovrat.lock"
        chown nobody "$XDG_RUNTIME_DIR/kolovrat.lock"
        start
        box=$(window "Chyba")
        [ -n "$box" ] || { fail "a lock owned by another user gave no error box"; return; }
        box_shot "$box" foreign-lock || { fail "the box for a foreign lock did not settle"; return; }
        same_picture another-copy foreign-lock && { fail "a lock owned by another user was reported as another copy"; return; }
        answer_id "$box" || { fail "the box stayed after Enter"; return; }
        finished $PID || { fail "did not end after the error box"; return; }
        [ "$STATUS" -ne 0 ] || { fail "exit status 0 after the error box"; return; }
        rm -f "$XDG_RUNTIME_DIR/kolovrat.lock"
        checked+="; a foreign lock gives its own error"
    else
        note "not root: no lock owned by another user can be made; that check is skipped"
    fi

    # A runtime folder that cannot be written. Root writes anywhere, so as root the game runs
    # as nobody; Qt's fallback folder for the lock goes under TMPDIR, inside this test.
    local runner=() owner
    owner=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
        if id nobody > /dev/null 2>&1 && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2> /dev/null; then
            runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
            owner=nobody
        else
            note "setpriv or the user nobody is missing: the read-only runtime folder is skipped"
            ok "$checked"
            return
        fi
    fi
    local ro=$WORK/readonly
    rm -rf "$ro"
    mkdir -p "$ro/run" "$ro/config" "$ro/home" "$ro/tmp"
    chmod 755 "$WORK" "$ro"
    chmod 700 "$ro/config" "$ro/home" "$ro/tmp"
    chown -R "$owner" "$ro/run" "$ro/config" "$ro/home" "$ro/tmp" 2>/dev/null
    chmod 500 "$ro/run"
    start "${runner[@]}" env XDG_RUNTIME_DIR="$ro/run" XDG_CONFIG_HOME="$ro/config" HOME="$ro/home" TMPDIR="$ro/tmp" \
        XDG_DATA_HOME="$ro/home/.local/share"
    first_window "Kolovrat 1.1" "Chyba" || { fail "with a read-only runtime folder, neither window nor box appeared"; return; }
    if [ "$SEEN" = "Chyba" ]; then
        box_shot "$SEEN_ID" readonly-runtime || { fail "the box for a read-only folder did not settle"; return; }
        same_picture another-copy readonly-runtime && { fail "a read-only runtime folder was reported as another copy"; return; }
        answer_id "$SEEN_ID" || { fail "the box stayed after Enter"; return; }
        finished $PID || { fail "did not end after the error box"; return; }
        checked+="; a read-only runtime folder gives its own error"
    else
        main_window || { fail "no main window"; return; }
        quit_by_menu || { fail "Konec could not be chosen"; return; }
        finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
        checked+="; with a read-only runtime folder the game starts (as $owner)"
    fi
    chmod 700 "$ro/run"
    chmod 700 "$WORK"
    ok "$checked"
}

case_pipe_as_settings() {
    new_game pipe_as_settings
    mkdir -p "$(dirname "$SETTINGS")"
    mkfifo "$SETTINGS"
    start
    main_window || { fail "no main window with a pipe as the settings file"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID || { fail "did not end after Konec with a pipe as the settings file"; return; }
    [ "$STATUS" -eq 0 ] || { fail "exit status $STATUS"; return; }
    [ -f "$SETTINGS" ] && [ ! -p "$SETTINGS" ] || { fail "the settings file is no ordinary file: $(ls -l "$SETTINGS")"; return; }
    grep -q '^Vzhled=Standard$' "$SETTINGS" || { fail "Vzhled not saved: $(cat "$SETTINGS")"; return; }
    ok "a pipe as the settings file: the game starts, ends and leaves an ordinary file"
}

case_word_list_with_lf() {
    new_game word_list_with_lf
    # 3,000 words, LF line ends only and no comment line at the top.
    printf '%s\n' {A..Z}{A..Z}{A..Z}KA | head -n 3000 > "$GAME/Data/Tajenky.txt"
    start
    local box
    box=$(window "Chyba" 5)
    [ -n "$box" ] || { fail "no error box within 5 s"; return; }
    geometry "$box"
    [ "$HEIGHT" -le "$SCREEN_H" ] && [ "$WIDTH" -le "$SCREEN_W" ] ||
        { fail "the error box is ${WIDTH} x ${HEIGHT}, larger than the screen"; return; }
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$SCREEN_W" ] && [ $((Y + HEIGHT)) -le "$SCREEN_H" ] ||
        { fail "the error box at $X,$Y reaches off the screen"; return; }
    grab "$box" "" lf-error
    answer_id "$box" || { fail "the box stayed after Enter"; return; }
    finished $PID || { fail "did not end after the error box"; return; }
    [ "$STATUS" -ne 0 ] || { fail "exit status 0 after a fatal error"; return; }
    ok "an LF word list: error box ${WIDTH} x ${HEIGHT} within 5 s, exit status $STATUS"
}

case_position_off_screen() {
    new_game position_off_screen
    mkdir -p "$(dirname "$SETTINGS")"
    printf '[Nastaven%%ED]\nPozice="40000,100"\n' > "$SETTINGS"
    start
    main_window || { fail "no main window"; return; }
    local cx=$(((SCREEN_W - 474) / 2)) cy=$(((SCREEN_H - 375 - MENU_H) / 2))
    [ "$WIN_X,$WIN_Y" = "$cx,$cy" ] || { fail "not centred: $WIN_X,$WIN_Y instead of $cx,$cy"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "close failed ($STATUS)"; return; }
    grep -q "^Pozice=\"$cx,$cy\"\$" "$SETTINGS" || { fail "stored position not the centred one: $(cat "$SETTINGS")"; return; }
    ok "a stored position off every screen: shown centred, the centred position stored"
}

# The size setting on a 4K screen: the largest sizes fit and stay on it, 200 % draws the
# double-size pictures pixel for pixel, a word can be played at 200 %, and Ctrl+Q ends the
# game as "Konec" does.
case_window_sizes() {
    new_game window_sizes
    words "PES"
    local display=$DISPLAY
    start_x_server 3840 2160 || { fail "the 4K X server did not start"; return; }
    local big=$X_PID
    export DISPLAY=$X_DISPLAY
    window_sizes_on_4k
    export DISPLAY=$display
    stop_x_server "$big"
}

# Starts the game at a stored size and sets MAIN, X, Y, WIDTH and HEIGHT.
start_at_size() {
    mkdir -p "$(dirname "$SETTINGS")"
    printf '[Nastaven%%ED]\nVelikost=%s\n' "$1" > "$SETTINGS"
    start
    MAIN=$(window "Kolovrat 1.1")
    [ -n "$MAIN" ] && focus "$MAIN" && geometry "$MAIN"
}

quit_by_ctrl_q() {
    focus "$MAIN" && xdotool key ctrl+q && finished $PID && [ "$STATUS" -eq 0 ]
}

window_sizes_on_4k() {
    start_at_size 300 || { fail "no main window at 300 %"; return; }
    [ "$WIDTH" -ge 1422 ] && [ "$HEIGHT" -ge 1182 ] || { fail "300 % is only $WIDTH x $HEIGHT"; return; }
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 3840 ] && [ $((Y + HEIGHT)) -le 2160 ] ||
        { fail "300 % reaches off the screen at $X,$Y"; return; }
    local at300="$WIDTH x $HEIGHT"
    quit_by_ctrl_q || { fail "Ctrl+Q did not end the game ($STATUS)"; return; }
    grep -q '^Velikost=300$' "$SETTINGS" && grep -q '^Vzhled=Standard$' "$SETTINGS" ||
        { fail "Ctrl+Q did not save the settings: $(cat "$SETTINGS")"; return; }

    start_at_size max || { fail "no main window at the largest size"; return; }
    [ "$HEIGHT" -ge 1944 ] && [ $((Y + HEIGHT)) -le 2160 ] ||
        { fail "the largest size is $WIDTH x $HEIGHT at $X,$Y, not most of the screen's height"; return; }
    local atmax="$WIDTH x $HEIGHT"
    quit_by_ctrl_q || { fail "Ctrl+Q did not end the game"; return; }

    start_at_size 100 || { fail "no main window at 100 %"; return; }
    [ "$WIDTH" -eq 474 ] || { fail "100 % is $WIDTH wide"; return; }
    MENU_H=$((HEIGHT - 375))
    settled_shot 0 0 474 375 size-100 || { fail "no settled picture at 100 %"; return; }
    quit_by_ctrl_q || { fail "Ctrl+Q did not end the game"; return; }

    start_at_size 200 || { fail "no main window at 200 %"; return; }
    [ "$WIDTH" -eq 948 ] || { fail "200 % is $WIDTH wide"; return; }
    MENU_H=$((HEIGHT - 750))
    settled_shot 0 0 948 750 size-200 || { fail "no settled picture at 200 %"; return; }
    # The scene is the double-size copy itself, not the small picture enlarged (left of the
    # miss counter, which is drawn over it).
    shot 0 0 800 498 scene-200
    convert "png:$GAME/Data/Appearances/Standard/Part0@2x.dat" -crop 800x498+0+0 +repage -strip "$SHOTS/part0-2x.png" 2>/dev/null
    local differ
    differ=$(compare -metric AE "$SHOTS/scene-200.png" "$SHOTS/part0-2x.png" null: 2>&1)
    [ "$differ" = "0" ] || { fail "the scene at 200 % is not Part0@2x.dat ($differ pixels differ)"; return; }
    type_keys "e"
    answer "Slovo dokončeno" || { fail "no \"Slovo dokončeno\" at 200 %"; return; }
    answer "Vyčerpaná zásoba" || { fail "no exhaustion box at 200 %"; return; }
    # The word's 100 points beat the table's tenth entry: Ctrl+Q offers them, as Konec does.
    focus "$MAIN" && xdotool key ctrl+q || { fail "the main window is gone after the word"; return; }
    local table
    table=$(window "Nejlepší skóre")
    [ -n "$table" ] || { fail "Ctrl+Q did not offer the score"; return; }
    grab "$table" "" table-200
    answer_id "$table" || { fail "the table stayed after Enter"; return; }
    finished $PID && [ "$STATUS" -eq 0 ] || { fail "Ctrl+Q did not end the game ($STATUS)"; return; }
    ok "on 3840 x 2160: 300 % is $at300 and on the screen, the largest $atmax; 200 % shows Part0@2x.dat pixel for pixel and plays a word; Ctrl+Q offers the score and saves"
}

ALL_CASES="start_and_close close_at_once missing_word_list word_from_keyboard lost_game_and_high_score hint
    appearance_chooser single_copy scale_factor_2 alt_letters held_hint lock_files pipe_as_settings
    word_list_with_lf position_off_screen window_sizes"
# KOLOVRAT_CASES picks some of them by name, to look into one while working on it.
for test_case in ${KOLOVRAT_CASES:-$ALL_CASES}; do
    "case_$test_case"
done

finish "all real-window cases passed" "case(s)"

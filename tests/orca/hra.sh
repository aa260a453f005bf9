#!/usr/bin/env bash
# Plays the real game by keyboard while the Orca screen reader runs, and checks what a blind
# player hears: the result of each guess (the letter, hit or miss, the word spelled with its
# blanks and the gap of a phrase as words, the misses), the state on F2, the solved word's box
# and then the new word, the menus reached with F10 and an access key, a row of the
# high-score table and a line of the guide.
#
# usage: hra.sh <kolovrat executable> <shipped Data folder> <kolovrat-highscore>
# KOLOVRAT_CASES picks cases by name; KOLOVRAT_SHOTS keeps the screenshots and Orca's debug file.
set -uo pipefail

EXE=$1
DATA=$2
HIGHSCORE=$3
# shellcheck source=tests/orca.sh
source "$(dirname "${BASH_SOURCE[0]}")/../orca.sh"

orca_begin_work orca-hra /tmp/orca-hra-shots
orca_start 1024 768

# The two words of the fixture list as Orca hears them when they start.
LISKA="Ž, prázdné, prázdné, prázdné, prázdné, mezera, prázdné, prázdné, prázdné, prázdné, A"
KOZA="K, prázdné, prázdné, A"

# Starts the game on the case's copy and waits until Orca has presented the window and the
# first word; sets MAIN.
open_game() {
    # Each case after the first with a screen reader of its own, as a new session would have.
    [ -z "${CASES_RUN:-}" ] || orca_restart
    CASES_RUN=1
    orca_mark
    orca_start_program "$PROGRAM"
    MAIN=$(window "Kolovrat 1.1")
    [ -n "$MAIN" ] || { fail "no window \"Kolovrat 1.1\""; return 1; }
    focus "$MAIN" || { fail "the main window did not take the focus"; return 1; }
    orca_waits_for "Nová tajenka." || { fail "the first word was not spoken"; return 1; }
}

# guess <letter> <what Orca must say>: types the letter into the main window.
guess() {
    orca_mark
    orca_type "$1"
    orca_waits_for "$2" || { fail "after \"$1\" Orca did not say \"$2\""; return 1; }
}

# The box that ends a word is read by Orca itself; answered, the next word is spoken. When the
# list has run out, its box comes first.
word_solved() {
    orca_waits_for_order "Slovo dokončeno" "Bylo uhodnuto" || { fail "the box \"Slovo dokončeno\" was not read"; return 1; }
    orca_mark
    answer "Slovo dokončeno" || { fail "the box \"Slovo dokončeno\" did not close on Return"; return 1; }
    if [ "$1" = exhausted ]; then
        orca_waits_for "Zásoba tajenek byla vyčerpána" || { fail "the box \"Vyčerpaná zásoba\" was not read"; return 1; }
        orca_mark
        answer "Vyčerpaná zásoba" || { fail "the box \"Vyčerpaná zásoba\" did not close on Return"; return 1; }
        orca_waits_for "Nová tajenka." || { fail "no new word was spoken after the boxes"; return 1; }
    else
        orca_waits_for "Nová tajenka. $1." || { fail "the new word \"$1\" was not spoken after the box"; return 1; }
    fi
    focus "$MAIN" || { fail "the main window did not take the focus back"; return 1; }
}

# KOZA: a miss, a hit, the state, the solving letter.
play_koza() {
    guess x "Písmeno X, chyba. K, prázdné, prázdné, A. Chyby 1 z 9." || return 1
    guess o "Písmeno O, zásah. K, O, prázdné, A. Chyby 1 z 9." || return 1
    orca_mark
    orca_key F2
    orca_waits_for "Chyby 1 z 9. Tajenka, K, O, prázdné, A. Stojí podstavec šibenice." ||
        { fail "F2 did not say the state"; return 1; }
    orca_spoke "Skóre " || { fail "F2 did not say the score"; return 1; }
    orca_mark
    orca_type z
    word_solved "$1"
}

# ŽLUTÁ LIŠKA: a miss, hits in both words of the phrase, an accented letter, the rest.
play_liska() {
    guess x "Písmeno X, chyba. $LISKA. Chyby 1 z 9." || return 1
    guess l "Písmeno L, zásah. Ž, L, prázdné, prázdné, prázdné, mezera, L, prázdné, prázdné, prázdné, A. Chyby 1 z 9." ||
        return 1
    guess a "Písmeno A, zásah. Ž, L, prázdné, prázdné, Á, mezera, L, prázdné, prázdné, prázdné, A. Chyby 1 z 9." || return 1
    guess u "Písmeno U, zásah. Ž, L, U, prázdné, Á, mezera, L, prázdné, prázdné, prázdné, A. Chyby 1 z 9." || return 1
    guess l "Písmeno L už bylo hádáno." || return 1
    guess t "Písmeno T, zásah." || return 1
    guess i "Písmeno I, zásah." || return 1
    guess s "Písmeno S, zásah. Ž, L, U, T, Á, mezera, L, I, Š, prázdné, A. Chyby 1 z 9." || return 1
    orca_mark
    orca_type k
    word_solved "$1"
}

# The word is the list's only phrase or KOZA, drawn at random: both are played, each with its
# checks, and the first one's box is followed by the other word.
case_word_by_keyboard() {
    new_game word_by_keyboard
    words "! Zvířata" "ŽLUTÁ LIŠKA" "KOZA"
    open_game || return
    if orca_spoke "Nová tajenka. $KOZA."; then
        play_koza "$LISKA" || return
        play_liska exhausted || return
    else
        orca_spoke "Nová tajenka. $LISKA." || { fail "the first word was neither of the list's: $(orca_spoken)"; return; }
        play_liska "$KOZA" || return
        play_koza exhausted || return
    fi
    stop_games
    ok "each guess's result, the state on F2, the boxes and the new word after them are spoken; blanks and the gap as words"
}

# F10 and the access keys reach the menus, which Orca reads; Esc twice is back in the game.
case_menu_keys() {
    new_game menu_keys
    words "KOZA"
    open_game || return
    orca_mark
    orca_key F10
    orca_waits_for "Hra" || { fail "F10 did not open the menu Hra"; return; }
    orca_mark
    orca_key Down
    orca_waits_for "Nová" || { fail "Down in the menu Hra did not reach Nová"; return; }
    orca_mark
    orca_key Escape Escape
    orca_waits_for "Hrací plocha" || { fail "Esc twice did not go back to the game"; return; }
    orca_mark
    orca_key alt+n
    orca_waits_for "Vzhled" || { fail "Alt+N did not open the menu Nastavení"; return; }
    orca_mark
    orca_key Escape Escape
    orca_waits_for "Hrací plocha" || { fail "Esc twice did not go back to the game"; return; }
    guess o "Písmeno O, zásah. K, O, prázdné, A. Chyby 0 z 9." || return
    stop_games
    ok "F10 and Alt+N open their menus as Orca reads them, Esc twice gives the keys back to the game"
}

# Ctrl+H shows the table: its first row is read whole, place, name and score.
case_table_row() {
    new_game table_row
    words "KOZA"
    local first name points
    first=$("$HIGHSCORE" --print "$GAME/Data/Main/HighScore.dat" | sed -n 2p)
    name=${first%,*}
    points=${first##*,}
    [ -n "$name" ] && [ -n "$points" ] || { fail "the shipped table could not be read: \"$first\""; return; }
    open_game || return
    orca_mark
    orca_key ctrl+h
    orca_waits_for "Nejlepší skóre" || { fail "Ctrl+H did not show the table"; return; }
    orca_waits_for "1. místo: $name, $points bodů" || { fail "the table's first row was not read whole"; return; }
    answer "Nejlepší skóre" || { fail "the table did not close on Return"; return; }
    stop_games
    ok "the table's first row is read as \"1. místo: $name, $points bodů\""
}

spoken_more_than() { [ "$(orca_spoken | wc -l)" -gt "$1" ]; }

# F1 opens the guide, read a line an arrow key.
case_guide_line() {
    new_game guide_line
    words "KOZA"
    open_game || return
    orca_mark
    orca_key F1
    local guide
    guide=$(window "Návod ke hře")
    [ -n "$guide" ] || { fail "F1 did not open the guide"; return; }
    focus "$guide" || { fail "the guide did not take the focus"; return; }
    orca_waits_for "Návod ke hře" || { fail "the guide was not presented"; return; }
    # The contents are a few lines down: a line a key, each key waiting until its line is spoken.
    orca_mark
    local presses=0 heard
    until orca_spoke "1. Co je Kolovrat"; do
        [ "$presses" -lt 8 ] || { orca_silence_report "\"1. Co je Kolovrat\"" "8 keys"; fail "the guide's line was not read"; return; }
        heard=$(orca_spoken | wc -l)
        orca_key Down
        presses=$((presses + 1))
        wait_until 2 spoken_more_than "$heard"
    done
    orca_mark
    orca_key Down
    orca_waits_for "2. Spuštění" || { fail "the next line of the guide was not read"; return; }
    stop_games
    ok "the guide is read line by line: \"1. Co je Kolovrat\", then \"2. Spuštění\""
}

ALL_CASES="word_by_keyboard menu_keys table_row guide_line"
for test_case in ${KOLOVRAT_CASES:-$ALL_CASES}; do
    "case_$test_case"
done

finish "all screen-reader game cases passed" "case(s)"

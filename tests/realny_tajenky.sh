#!/usr/bin/env bash
# The word list window of the real kolovrat in a real X server (Xvfb) the size of a small
# laptop screen, 1366 x 768: opened from the menu, a word added and saved and then dealt in
# the running game, a UTF-8 file with LF line ends taken in with its refused line shown.
# Played with the helpers of okna.sh; each case gets a fresh copy of the game folder and
# fresh user settings.
#
# usage: realny_tajenky.sh <kolovrat executable> <shipped Data folder>
# KOLOVRAT_SHOTS=<folder> keeps the screenshots there.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/okna.sh"

EXE=$1
DATA=$2
SCREEN_W=1366
SCREEN_H=768
TYPE_DELAY=60
begin_work kolovrat-tajenky /tmp/kolovrat-tajenky-failed-shots
start_display $SCREEN_W $SCREEN_H

# True when the word list holds this line (given in UTF-8).
list_has() {
    iconv -f WINDOWS-1250 -t UTF-8 "$LIST" 2>/dev/null | tr -d '\r' | grep -qx -- "$1"
}

# Nastavení, then its second item, Tajenky...; prints the window's id.
open_word_list() {
    menu $MENU_NASTAVENI Down Down Return || return 1
    local id
    id=$(window "Tajenky")
    [ -n "$id" ] || return 1
    focus "$id" || return 1
    echo "$id"
}

# The masked word of the main window.
word_shot() {
    shot 16 $((249 + 6)) 313 41 "$1"
}

# After a solved word: waits for the next masked word to settle into the picture "next";
# status 2 when the supply ran dry instead, which a list of two words must not.
next_word() {
    gone "Slovo dokončeno" || return 1
    settled_shot 16 $((249 + 6)) 313 41 next || return 1
    no_window "Vyčerpaná zásoba" || return 2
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
    new_game add_word_then_dealt
    words "PES"
    start
    main_window || { fail "no main window"; return; }
    word_shot pes-start
    local id
    id=$(open_word_list) || { fail "the menu did not open the window \"Tajenky\""; return; }
    geometry "$id"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le $SCREEN_W ] && [ $((Y + HEIGHT)) -le $SCREEN_H ] ||
        { fail "the window ($WIDTH x $HEIGHT at $X,$Y) leaves the screen"; return; }
    [ "$WIDTH" -le 1300 ] && [ "$HEIGHT" -le 700 ] || { fail "the window is $WIDTH x $HEIGHT"; return; }
    settled_window "$id" tajenky-open
    # The box for the word has the focus: a bad entry shows its reason beside it.
    xdotool type --delay 60 "kočka1"
    changed_window "$id" tajenky-reason tajenky-open || { fail "typing changed nothing in the window"; return; }
    xdotool key BackSpace Return
    xdotool key alt+u
    wait_until "$WINDOW_TIMEOUT" list_has "KOČKA" || { fail "KOČKA was not saved to Data/Tajenky.txt"; return; }
    list_has "PES" || { fail "PES is gone from the list"; return; }
    settled_window "$id" tajenky-saved
    xdotool key Escape
    gone "Tajenky" || { fail "Escape did not close a saved window"; return; }

    # PES is still the word; once solved, the next comes from the new list of two.
    main_window || { fail "no main window after the word list"; return; }
    word_shot pes-again
    same_picture pes-start pes-again || { fail "the word on screen changed when the list was saved"; return; }
    type_keys "e" || { fail "the main window did not take the focus"; return; }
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
        type_keys "e" || { fail "the main window did not take the focus"; return; }
        answer "Slovo dokončeno" || { fail "PES was not solved the second time"; return; }
        next_word || { fail "no KOČKA after PES"; return; }
        same_picture next pes-start && { fail "PES a third time"; return; }
    fi
    # O, Č and K are KOČKA's hidden letters and none of PES's: only KOČKA ends with them.
    type_keys "ock" || { fail "the main window did not take the focus"; return; }
    answer "Slovo dokončeno" || { fail "KOČKA was never dealt"; return; }
    stop_games
    ok "added and saved in the window from the menu; PES stayed; KOČKA was dealt from the new list ($poradi)"
}

case_import_with_refused_line() {
    new_game import_with_refused_line
    words "! Zvířata" "PES"
    printf 'žirafa\nkočka2\nhroch\n' > "$WORK/slova.txt"
    start
    main_window || { fail "no main window"; return; }
    local id dialog preview
    id=$(open_word_list) || { fail "no window \"Tajenky\""; return; }
    xdotool key alt+s
    dialog=$(window "Načíst tajenky ze souboru")
    [ -n "$dialog" ] || { fail "no file dialog"; return; }
    focus "$dialog" || { fail "the file dialog did not take the focus"; return; }
    settled_window "$dialog" file-dialog
    xdotool type --delay 30 "$WORK/slova.txt"
    xdotool key Return
    preview=$(window "Tajenky ze souboru")
    [ -n "$preview" ] || { fail "no preview of the file"; return; }
    settled_window "$preview" import-preview
    if text=$(ocr import-preview); then
        echo "$text" | grep -q 'Odmítnuto: Nepovolený znak "2"' ||
            { fail "the refused line is not shown: $(echo "$text" | tr '\n' ' ')"; return; }
    else
        note "tesseract missing, the preview is checked by its result only"
    fi
    focus "$preview" || { fail "the preview did not take the focus"; return; }
    xdotool key Return
    gone "Tajenky ze souboru" || { fail "Enter did not take the lines"; return; }
    settled_window "$id" import-added
    list_has "ŽIRAFA" && { fail "saved before Uložit"; return; }
    focus "$id" || { fail "the window \"Tajenky\" did not take the focus back"; return; }
    xdotool key alt+u
    wait_until "$WINDOW_TIMEOUT" list_has "HROCH" || { fail "the taken lines were not saved"; return; }
    list_has "ŽIRAFA" || { fail "ŽIRAFA missing"; return; }
    list_has "! Moje slova" || { fail "no theme \"Moje slova\""; return; }
    list_has "KOČKA2" && { fail "the refused line was saved"; return; }
    xdotool key Escape
    gone "Tajenky" || { fail "the window did not close"; return; }
    main_window || { fail "no main window after the word list"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished || { fail "the game did not end"; return; }
    ok "a UTF-8 LF file: the preview shows the refused line, the taken ones saved under \"Moje slova\""
}

case_faults_of_a_hand_edited_list() {
    new_game faults_of_a_hand_edited_list
    words "! Zvířata" "PES" "KOČKA"
    start
    main_window || { fail "no main window"; return; }
    # Edited by hand while the game runs: a digit and a word twice.
    words "! Zvířata" "PES" "KOČKA" "kos1" "" "! Ptáci" "pes"
    local id
    id=$(open_word_list) || { fail "no window \"Tajenky\""; return; }
    settled_window "$id" tajenky-faults
    if text=$(ocr tajenky-faults); then
        echo "$text" | grep -q "Seznam nelze uložit" && echo "$text" | grep -q 'Nepovolený znak "1"' ||
            { fail "the faults are not shown: $(echo "$text" | tr '\n' ' ')"; return; }
    fi
    # Uložit is off: its letter saves nothing, as the file shows once the game has ended.
    cp "$LIST" "$WORK/hand-edited.txt"
    xdotool key alt+u
    xdotool key Escape
    gone "Tajenky" || { fail "the window did not close"; return; }
    main_window || { fail "no main window after the word list"; return; }
    quit_by_menu || { fail "Konec could not be chosen"; return; }
    finished || { fail "the game did not end"; return; }
    cmp -s "$LIST" "$WORK/hand-edited.txt" || { fail "a faulty list was saved"; return; }
    ok "a list edited by hand while the game runs: its faults shown, nothing saved"
}

for test_case in case_add_word_then_dealt case_import_with_refused_line case_faults_of_a_hand_edited_list; do
    $test_case
done

finish "all word list window cases passed" "case(s)"

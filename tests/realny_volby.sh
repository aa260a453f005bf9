#!/usr/bin/env bash
# The choice of words in the real kolovrat in a real X server (Xvfb), with the shipped Data
# folder: one theme and the easy third chosen from the keyboard, three words played, each of
# that theme and third; and the theme shown as a clue, read back from the screen over every
# appearance at 100 % and at 200 %. Played with the helpers of okna.sh. kolovrat-wordlist
# says which words are of which theme and third; tesseract reads the solved word back.
#
# usage: realny_volby.sh <kolovrat executable> <shipped Data folder> <kolovrat-wordlist>
# KOLOVRAT_SHOTS=<folder> keeps the screenshots there (the clue as tema-100*.png, tema-200.png).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/okna.sh"

EXE=$1
DATA=$2
WORDLIST=$3
TYPE_DELAY=40
begin_work kolovrat-volby /tmp/kolovrat-volby-failed-shots
# Room for the window at 200 %.
start_display 1920 1080

THEME="Zvířata"
"$WORDLIST" --tretiny "$DATA/Tajenky.txt" > "$WORK/tretiny.tsv" || { echo "FAIL: kolovrat-wordlist --tretiny"; exit 1; }

# The words of the theme's easy third, as kolovrat-wordlist measures them.
grep -c -P "^\d+\t$THEME\tLehká\t" "$WORK/tretiny.tsv" > /dev/null || { echo "FAIL: no easy word of $THEME"; exit 1; }

# The window's text as OCR reads it, enlarged, in Czech.
ocr() {
    convert "$SHOTS/$1.png" -resize 300% "$WORK/ocr.png"
    tesseract "$WORK/ocr.png" stdout -l ces 2>/dev/null
}

# Checks a solved word read from its box: a word of the list, of the theme and the easy third,
# not dealt before in this case, and solved with as many letters as the measure says (the
# misses of the measuring player and the different letters inside). Prints the word, or why not.
check_word() {
    python3 - "$WORK/tretiny.tsv" "$THEME" "$1" "$2" "$WORK/dealt.txt" << 'EOF'
import os, re, sys, unicodedata
tsv, theme, text, typed, dealt = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
words = {}
for line in open(tsv, encoding="utf-8"):
    _, word_theme, third, misses, word = line.rstrip("\n").split("\t")
    words[word] = (word_theme, third, int(misses))
found = re.search(r"uhodnuto\W*([A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]+(?: [A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]+)*)", text)
if not found:
    sys.exit("no word read from the box: " + " ".join(text.split()))
fold = lambda s: "".join(unicodedata.normalize("NFD", c)[0] for c in s)
inside = lambda word: {fold(c) for c in word[1:-1] if c != " "}
# OCR may lose an accent of a capital (Ň read as N): the words that differ only in accents
# are the candidates, and those the letters typed could have solved.
read = found.group(1)
candidates = [read] if read in words else [w for w in words if fold(w) == fold(read)]
if not candidates:
    sys.exit(f"{read}, read from the box, is no word of the list: " + " ".join(text.split()))
fitting = [w for w in candidates if typed == words[w][2] + len(inside(w))]
if not fitting:
    w = candidates[0]
    sys.exit(f"{w} took {typed} letters, the measure says {words[w][2]} misses and {len(inside(w))} letters inside")
for word in fitting:
    word_theme, third, misses = words[word]
    if (word_theme, third) != (theme, "Lehká"):
        sys.exit(f"{word} is of {word_theme or 'no theme'}, {third}")
word = fitting[0]
before = open(dealt, encoding="utf-8").read().split("\n") if os.path.exists(dealt) else []
if word in before:
    sys.exit(f"{word} was dealt twice")
open(dealt, "a", encoding="utf-8").write(word + "\n")
print(word)
EOF
}

# Whether the letter just typed has shown: the box of a solved or a lost word, or a changed
# client area (a hit changes the word, a miss the scene and the counter).
letter_taken() {
    [ -n "$(visible "Slovo dokončeno")" ] || [ -n "$(visible "Konec hry")" ] ||
        changed_once "$MAIN" "$(client_area 0 0 "$CLIENT_W" "$CLIENT_H")" after before
}

# Guesses the letters from the most frequent in Czech to the least until the word is solved,
# as the measure does; sets TYPED. Status 3 when the tenth miss ended the game instead.
solve_word() {
    local letters=eoainstrvulkdpmzycjbhfgxwq i
    TYPED=0
    settled_shot 0 0 "$CLIENT_W" "$CLIENT_H" before || return 1
    for ((i = 0; i < ${#letters}; i++)); do
        type_keys "${letters:i:1}" || return 1
        TYPED=$((TYPED + 1))
        wait_until "$CHANGE_TIMEOUT" letter_taken || return 1
        [ -n "$(visible "Slovo dokončeno")" ] && return 0
        [ -n "$(visible "Konec hry")" ] && return 3
        settled_shot 0 0 "$CLIENT_W" "$CLIENT_H" before || return 1
    done
    return 1
}

# Opens a menu of the menu bar with Alt and its letter, then picks items by their letters.
menu_keys() {
    local alt=$1
    shift
    focus "$MAIN" || return 1
    BEFORE=$(others)
    xdotool key "alt+$alt"
    wait_until "$CHANGE_TIMEOUT" new_window || return 1
    local key
    for key in "$@"; do
        xdotool key "$key"
    done
}

case_theme_and_easy_by_keyboard() {
    new_game theme_and_easy_by_keyboard
    rm -f "$WORK/dealt.txt"
    start
    main_window || { fail "no main window"; return; }

    # Nastavení → Témata...: none, then the first theme (Zvířata) ticked by the space bar.
    menu_keys n m || { fail "the menu Nastavení did not open"; return; }
    local id
    id=$(window "Témata")
    [ -n "$id" ] || { fail "no window \"Témata\""; return; }
    focus "$id" || { fail "the window \"Témata\" did not take the focus"; return; }
    settled_window "$id" temata-open
    # A button's access key clicks it a moment later, as a click is shown: wait for it.
    xdotool key alt+z
    changed_window "$id" temata-none temata-open || { fail "Alt+Z changed nothing in \"Témata\""; return; }
    xdotool key alt+h Home space
    changed_window "$id" temata-chosen temata-none || { fail "the space bar ticked nothing in \"Témata\""; return; }
    xdotool key Return
    gone "Témata" || { fail "Enter did not close \"Témata\""; return; }

    # Nastavení → Obtížnost → Lehká.
    main_window || { fail "no main window after \"Témata\""; return; }
    menu_keys n b l || { fail "the menu Nastavení did not open"; return; }
    wait_until "$CHANGE_TIMEOUT" popup_closed || { fail "the menus did not close after Lehká"; return; }

    # The word on screen was dealt before the choice: a new game deals from it.
    focus "$MAIN" || { fail "the main window did not take the focus"; return; }
    xdotool key ctrl+n
    local n status word words=()
    for n in 1 2 3; do
        main_window || { fail "no main window before word $n"; return; }
        solve_word
        status=$?
        [ "$status" -eq 3 ] && { fail "word $n was not solved within nine misses: not an easy word"; return; }
        [ "$status" -eq 0 ] || { fail "word $n: a letter showed nothing"; return; }
        id=$(window "Slovo dokončeno")
        settled_window "$id" word-$n
        word=$(check_word "$(ocr word-$n)" "$TYPED" 2>&1) || { fail "word $n: $word"; return; }
        words+=("$word")
        answer_id "$id" || { fail "the box of word $n did not close"; return; }
        no_window "Vyčerpaná zásoba" || { fail "the supply ran dry after $n words"; return; }
    done
    stop_games
    ok "$THEME and Lehká chosen by keyboard: ${words[*]}"
}

# The clue of a theme from the screen: the settings turn it on and choose the appearance and
# the size; the plate under it is read by OCR.
case_clue() {
    local velikost=$1 vzhled=$2 name=$3
    new_game "clue-$velikost-$vzhled"
    mkdir -p "$(dirname "$SETTINGS")"
    printf '[Nastaven%%ED]\nUkazovatTema=true\nVzhled=%s\nVelikost=%s\n' "$vzhled" "$velikost" > "$SETTINGS"
    CLIENT_W=$((474 * velikost / 100))
    CLIENT_H=$((375 * velikost / 100))
    start
    main_window || { fail "no main window"; return; }
    shot 0 0 "$CLIENT_W" "$CLIENT_H" "$name"
    # The clue's place on the scene, a little wider.
    local scale=$((velikost / 100))
    grab "$MAIN" "$(client_area $((4 * scale)) $((217 * scale)) $((465 * scale)) $((33 * scale)))" "$name-clue"
    local text
    text=$(ocr "$name-clue" | tr '\n' ' ')
    stop_games
    CLIENT_W=474
    CLIENT_H=375
    echo "$text" | grep -q "Téma: [[:alpha:]]" || { fail "the clue does not read \"Téma: …\": $text"; return; }
    ok "the clue at $velikost % over $vzhled reads: $text"
}

case_theme_and_easy_by_keyboard
for vzhled in "$DATA"/Appearances/*/; do
    vzhled=$(basename "$vzhled")
    shot_name=tema-100-$vzhled
    [ "$vzhled" = Standard ] && shot_name=tema-100
    case_clue 100 "$vzhled" "$shot_name"
done
case_clue 200 Standard tema-200

finish "all choice-of-words cases passed" "case(s)"

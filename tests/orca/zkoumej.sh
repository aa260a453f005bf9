#!/usr/bin/env bash
# Measures what Orca speaks for each way that ukazka shows, and prints it: for each mode, what
# was spoken when the window came up and after each key. A mode whose message is not spoken
# costs its full wait. Not a test: it reports, it does not judge.
#
# usage: zkoumej.sh <ukazka executable> [mode[:variant] ...]   (all modes when none is given)

UKAZKA=$1
shift
# shellcheck source=tests/orca.sh
source "$(dirname "${BASH_SOURCE[0]}")/../orca.sh"

WAIT=${ZKOUMEJ_WAIT:-4}

orca_begin_work orca-zkoumej "/tmp/orca-zkoumej-shots"
orca_start 1024 768

# Prints what was spoken since the mark, under a heading.
report() {
    echo "  $1:"
    orca_spoken | sed 's/^/    | /'
}

# Waits for a text quietly, then reports whatever was spoken.
step() {
    local heading=$1 expected=$2
    shift 2
    orca_mark
    "$@"
    wait_until "$WAIT" orca_spoke "$expected"
    report "$heading"
}

try_mode() {
    local mode=${1%%:*} variant=""
    [[ $1 == *:* ]] && variant=${1#*:}
    begin_case "$mode${variant:+-$variant}"
    echo "== $mode $variant"
    orca_mark
    orca_start_program "$UKAZKA" "$mode" ${variant:+"$variant"}
    local id
    id=$(window "Ukázka $mode")
    [ -n "$id" ] || { echo "  no window"; stop_games; return; }
    focus "$id" || echo "  (the window did not take the focus)"
    # The title, then the focused widget: a key typed before Orca has presented the focus
    # would be heard with it, whatever the mode does.
    wait_until "$WAIT" orca_spoke_in_order "Ukázka $mode" ""
    report "window"
    case $mode in
    tabulka | navod)
        step "Down" "never" orca_key Down
        step "Down" "never" orca_key Down
        step "Up" "never" orca_key Up
        ;;
    duvod)
        step "typed k" "Důvod 1" orca_type k
        step "typed o" "Důvod 2" orca_type o
        ;;
    slovo)
        local n
        for n in 1 2 3 4 5 6 7; do
            step "key $n" "never" orca_type x
        done
        ;;
    *)
        step "typed a" "Zpráva 1" orca_type a
        step "typed b" "Zpráva 2" orca_type b
        # Two keys in quick succession: is the first message cut off, queued or lost?
        step "typed cd at once" "Zpráva 4" xdotool type --delay 10 cd
        step "F2" "Stav:" orca_key F2
        step "Return: the box" "Slovo dokončeno" orca_key Return
        # No window manager: the box is answered as okna.sh does, and nothing gives the focus
        # back to the window until the script does.
        step "the box answered" "Nové slovo" answer "Slovo dokončeno"
        step "the window focused again" "Nové slovo" focus "$id"
        ;;
    esac
    stop_games
    if [ -s "$WORK/$CASE.log" ]; then
        echo "  the program wrote:"
        sed 's/^/    > /' "$WORK/$CASE.log"
    fi
}

MODES=${*:-"stridani stridani:odstavec stridani:oddil stridani:panel stridani:oznameni potomek potomek:panel jmeno popis
    oznameni oznameni:vystraha oznameni:stav hodnota text seznam slovo tabulka tabulka:strom tabulka:seznam tabulka:dialog
    navod navod:bohaty duvod:popisek duvod:popis duvod:oznameni"}
for m in $MODES; do
    try_mode "$m"
done

#!/usr/bin/env bash
# Checks with the real Orca screen reader that the ways the game uses to be heard are heard:
# a message after a key press while the keyboard stays on one widget (a guess's result, the
# state again, the new word after a modal box), a reason that changes under an entry box as
# one types, a table read row by row, a dialog whose rows of labels are read in order and
# whose entry box says the place reached, and a guide read line by line with its long lines
# wrapped. Each case plays ukazka in one of its modes.
#
# usage: mechanismus.sh <ukazka executable>

UKAZKA=$1
# shellcheck source=tests/orca.sh
source "$(dirname "${BASH_SOURCE[0]}")/../orca.sh"

orca_begin_work orca-mechanismus "/tmp/orca-mechanismus-shots"
orca_start 1024 768

# Starts ukazka in a mode, focuses its window and waits until Orca has presented the given
# text of the focused widget, so that what follows is heard in this window.
open_mode() {
    begin_case "$1${2:+-$2}"
    # Each mode after the first with a screen reader of its own, as a new session would have.
    [ -z "${MODES_RUN:-}" ] || orca_restart
    MODES_RUN=1
    orca_mark
    orca_start_program "$UKAZKA" "$1" ${2:+"$2"}
    MAIN=$(window "Ukázka $1")
    [ -n "$MAIN" ] || { fail "no window \"Ukázka $1\""; return 1; }
    focus "$MAIN" || { fail "the window did not take the focus"; return 1; }
    orca_waits_for "$3" || { fail "the focused widget was not presented"; return 1; }
}

close_mode() {
    stop_games
}

# Guess results, through the game's own panel: the keyboard stays on the area, and each
# message is heard alone, without a word for a role.
case_message_after_key() {
    open_mode hra "" "Hra" || return
    orca_mark
    orca_type a
    orca_waits_for "Zpráva 1: písmeno A, žluťoučký kůň" || { fail "the first message was not spoken"; return; }
    orca_mark
    orca_type b
    orca_waits_for "Zpráva 2: písmeno B, žluťoučký kůň" || { fail "the second message was not spoken"; return; }
    # An object's name comes with a full stop, an announcement as it stands.
    orca_spoken | grep -qxE "Zpráva 2: písmeno B, žluťoučký kůň\.?" ||
        { fail "the message came with more words: $(orca_spoken | grep -F "Zpráva 2")"; return; }
    ! orca_spoke "Zpráva 1" || { fail "the first message was spoken again"; return; }
    # Keys faster than Orca presents: the newest message is heard in any case.
    orca_mark
    xdotool type --delay 10 cd
    orca_waits_for "Zpráva 4: písmeno D" || { fail "after two quick keys the newer message was not spoken"; return; }
    orca_mark
    orca_key F2
    orca_waits_for "Stav: skóre 120, 3 chyby z 9, šibenice bez oběšence" || { fail "the state was not spoken"; return; }
    orca_mark
    orca_key Return
    orca_waits_for "Slovo dokončeno" || { fail "the box was not spoken"; return; }
    orca_waits_for "Uhodli jste slovo ŽELVA" || { fail "the box's text was not spoken"; return; }
    # No window manager gives the focus back to the window: the message must come through
    # all the same.
    orca_mark
    answer "Slovo dokončeno" || { fail "the box did not close on Return"; return; }
    orca_waits_for "Nové slovo: K, prázdné, prázdné, Ň" || { fail "the new word was not spoken after the box"; return; }
    close_mode
    ok "messages after a key, quick keys, F2 and the new word after a box are spoken, without a role word"
}

# A reason under an entry box: a label with the role of a notification, shown again with the
# new reason, is spoken while the focus stays in the box.
case_reason_while_typing() {
    open_mode duvod oznameni "Nové slovo" || return
    orca_mark
    orca_type k
    orca_waits_for 'Důvod 1: slovo „k“ má 1 znaků, žluťoučký kůň' || { fail "the first reason was not spoken"; return; }
    orca_mark
    orca_type o
    orca_waits_for 'Důvod 2: slovo „ko“ má 2 znaků' || { fail "the changed reason was not spoken"; return; }
    close_mode
    ok "the reason under the entry box is spoken as it changes"
}

# A table of ten rows: an arrow key reads the whole row, place, name and score. (How Orca
# presents the table as it opens differs between releases; the window's title comes first in
# all of them.)
case_table_rows() {
    open_mode tabulka tabulka "Ukázka tabulka" || return
    orca_mark
    orca_key Down
    orca_waits_for_order "2." "Čeněk" "910" || { fail "the second row was not read"; return; }
    orca_mark
    orca_key Down
    orca_waits_for_order "3." "Řehoř" "820" || { fail "the third row was not read"; return; }
    close_mode
    ok "rows are read whole: place, name, score"
}

# The high-score dialog as a grid of labels, each row's place label named after the whole
# row; the name box's description says the place reached. Orca 43 (Debian 12) reads the rows
# in order as the window opens; Orca 48 (Debian 13) presents only the focused box then, which
# is noted rather than failed: the place reached is still spoken, and the game's own test reads
# the table's rows when it is shown with Ctrl+H.
case_dialog_rows_and_place() {
    open_mode tabulka dialogradky "Jméno" || return
    orca_waits_for_order "Jméno" "Skóre 860 patří na 3. místo" || { fail "the place was not spoken with the box"; return; }
    if [ "$ORCA_MAJOR" -le 43 ]; then
        orca_spoke_in_order "1. místo: Žofie, 1000 bodů 2. místo: Čeněk, 910 bodů" "Jméno" ||
            { fail "the rows were not read as the dialog opened: $(orca_spoken)"; return; }
        orca_spoke "9. místo: Jana, 280 bodů 10. místo: Karel, 190 bodů" || { fail "the last rows were not read"; return; }
        close_mode
        ok "the dialog's rows are read in order as it opens, the name box with the place reached"
    else
        close_mode
        note "Orca $ORCA_MAJOR does not read the rows as the window opens"
        ok "the name box is read with the place reached"
    fi
}

# The guide: a read-only text with a keyboard caret, read a line an arrow key; a long line is
# wrapped to the window and read in parts.
case_guide_lines() {
    open_mode navod prosty "Návod" || return
    orca_mark
    orca_key Down
    orca_waits_for "První řádek návodu: hádejte písmena." || { fail "the first line was not read"; return; }
    orca_mark
    orca_key Down
    orca_waits_for "Druhý řádek je tak dlouhý" || { fail "the long line was not read"; return; }
    ! orca_spoke "zalomí" || { fail "the long line was not wrapped: $(orca_spoken)"; return; }
    orca_mark
    orca_key Down
    orca_waits_for "zalomí." || { fail "the rest of the long line was not read"; return; }
    ! orca_spoke "Druhý řádek" || { fail "the rest of the line repeated its start: $(orca_spoken)"; return; }
    close_mode
    ok "the guide is read line by line, the long line wrapped"
}

ALL_CASES="message_after_key reason_while_typing table_rows dialog_rows_and_place guide_lines"
for test_case in ${KOLOVRAT_CASES:-$ALL_CASES}; do
    "case_$test_case"
done

finish "all screen-reader cases passed" "case(s)"

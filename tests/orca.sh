# shellcheck shell=bash disable=SC2034 # the variables set here are for the scripts that source it
# The helpers that play a program in a real X server while the Orca screen reader runs, and
# read back what Orca spoke. Sourced by the scripts that check what a blind player hears; it
# sources okna.sh for the X server, the windows and the keyboard, and only defines.
#
# One private session per script: Xvfb, a session bus of its own with a temporary HOME and
# XDG_RUNTIME_DIR, the accessibility bus that the session bus starts on demand, and
# speech-dispatcher with its dummy output, so nothing is heard. Everything Orca sends to
# speech-dispatcher is in its debug file as a line "SPEECH DISPATCHER: Speaking '<speak>…'";
# those lines are what the checks read.
#
# A script begins with orca_begin_work and orca_start, marks the debug file with orca_mark
# before an action and waits for the words it expects with orca_waits_for. Everything the
# session started is stopped by its process id when the script ends, however it ends.
#
# Orca runs in okna.sh's C.UTF-8 locale, so its own words (role names, "table with 10 rows")
# are English; the checks look for the program's Czech texts. new_game's XDG folders apply
# to the game only: Orca and its services keep those of the session.
#
# What a script may set after sourcing this file, besides what okna.sh offers:
#   SPEECH_TIMEOUT  seconds to wait for expected words
#   ORCA_TIMEOUT    seconds for Orca to start

ORCA_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/okna.sh
source "$ORCA_HERE/okna.sh"

SPEECH_TIMEOUT=10
ORCA_TIMEOUT=30
ORCA_PID=""
ORCA_BUS=""
ORCA_BUS_PID=""
ORCA_DEBUG=""
ORCA_MARK=0
ORCA_SESSION=""

# --- the session ------------------------------------------------------------------------------

# Makes the work folder (see begin_work) and makes sure that the session is stopped when the
# script ends, also on a signal or a failed check.
orca_begin_work() {
    begin_work "$@"
    orca_stop_leftovers
    # Marks every process this run starts (the X server, the bus and what it starts, Orca, the
    # program), so that those of a run that was killed outright can be found later.
    KOLOVRAT_ORCA_RUN="$$ $(start_time $$) $WORK"
    export KOLOVRAT_ORCA_RUN
    trap orca_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

orca_cleanup() {
    orca_stop
    # Orca's debug file tells why it spoke or did not: kept with the screenshots.
    if [ -n "$ORCA_DEBUG" ] && { [ "$FAILED" -ne 0 ] || [ -n "${KOLOVRAT_SHOTS:-}" ]; }; then
        cp "$ORCA_SESSION"/orca-debug-*.out "$SHOTS/" 2>/dev/null
    fi
    cleanup
}

# Starts the X server of the given size, the private session bus and Orca, and waits until
# Orca speaks. Sets DISPLAY, DBUS_SESSION_BUS_ADDRESS, ORCA_PID and ORCA_DEBUG.
orca_start() {
    start_display "${1:-1024}" "${2:-768}"
    orca_start_session
}

# A fresh screen reader on the same X server: a new bus and a new Orca, as after logging in
# again. Newer Orca releases keep state from a program killed in an earlier case (objects of
# the dead program, which window was active) that can swallow the next program's first focus
# event; each case then starts as a player's session would.
orca_restart() {
    orca_stop
    orca_start_session
}

# The session bus and Orca, with a debug file of their own (kept with the screenshots).
orca_start_session() {
    ORCA_SESSION=$WORK/session
    local home=$ORCA_SESSION/home
    mkdir -p "$home/.config/speech-dispatcher" "$ORCA_SESSION/run" "$ORCA_SESSION/prefs"
    chmod 700 "$ORCA_SESSION" "$home" "$ORCA_SESSION/run"
    # The dummy module speaks into libao's null driver: silent, yet speech-dispatcher takes
    # every message as it would for a real voice.
    cat > "$home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
    echo "default_driver=null" > "$home/.libao"
    export HOME=$home XDG_RUNTIME_DIR=$ORCA_SESSION/run XDG_CONFIG_HOME=$home/.config
    export XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
    unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

    # --fork: the bus runs on beside the script, told from other buses by its address.
    dbus-daemon --session --fork --print-address=5 --print-pid=6 \
        5> "$ORCA_SESSION/bus.address" 6> "$ORCA_SESSION/bus.pid" 2> "$ORCA_SESSION/bus.log" ||
        orca_fatal "the session bus did not start: $(cat "$ORCA_SESSION/bus.log")"
    ORCA_BUS=$(head -n1 "$ORCA_SESSION/bus.address")
    ORCA_BUS_PID=$(head -n1 "$ORCA_SESSION/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$ORCA_BUS

    ORCA_SESSIONS=$((${ORCA_SESSIONS:-0} + 1))
    ORCA_DEBUG=$ORCA_SESSION/orca-debug-$ORCA_SESSIONS.out
    : > "$ORCA_DEBUG"
    # With the Python that Orca itself names, whatever python3 comes first on the PATH.
    local launcher python
    launcher=$(command -v orca) || orca_fatal "orca is not installed"
    python=$(sed -n '1s/^#! *\([^ ]*\).*/\1/p' "$launcher")
    # Started outside this shell's jobs, so that okna.sh's stop_games, which ends every job
    # after a failed check, leaves the screen reader running for the next case.
    (
        "${python:-/usr/bin/python3}" "$ORCA_HERE/orca/spust_orcu.py" "$launcher" "$ORCA_SESSION/prefs" "$ORCA_DEBUG" \
            > "$ORCA_SESSION/orca.log" 2>&1 &
        echo $! > "$ORCA_SESSION/orca.pid"
    )
    ORCA_PID=$(cat "$ORCA_SESSION/orca.pid")
    # "Orca version 48.1, …": what some checks expect differs between releases.
    if [ -z "${ORCA_MAJOR:-}" ]; then
        ORCA_MAJOR=$(orca --version 2>/dev/null | sed -n 's/^Orca version \([0-9]*\).*/\1/p')
        ORCA_MAJOR=${ORCA_MAJOR:-0}
    fi
    ORCA_MARK=0
    # Orca greets once it listens to the accessibility bus and has speech.
    wait_until "$ORCA_TIMEOUT" orca_greeted
    if [ -z "$(orca_spoken)" ] || ! orca_is_running; then
        orca_fatal "Orca did not speak within $ORCA_TIMEOUT s: $(tail -n 5 "$ORCA_SESSION/orca.log")"
    fi
}

orca_greeted() { [ -n "$(orca_spoken)" ] || ! orca_is_running; }

orca_is_running() { [ -n "$ORCA_PID" ] && ! orca_process_ended "$ORCA_PID"; }

# A process that has ended, or that only waits to be reaped.
orca_process_ended() {
    local state
    state=$(sed -n 's/^[0-9]* (.*) \([A-Z]\) .*/\1/p' "/proc/$1/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}

orca_fatal() {
    FAILED=$((FAILED + 1))
    echo "FAIL: $*"
    exit 1
}

# Prints the process ids of this user's processes whose environment has a line that grep
# finds with the arguments given (the options and the pattern).
processes_with_env() {
    local environ pid
    while IFS= read -r environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] && [ -O "$environ" ] && echo "$pid"
    done < <(grep -lz "$@" /proc/[0-9]*/environ 2>/dev/null)
}

all_ended() {
    local pid
    for pid in "$@"; do
        orca_process_ended "$pid" || return 1
    done
}

# Ends the processes given by id: asks first, forces after a few seconds.
end_processes() {
    [ $# -eq 0 ] && return 0
    kill "$@" 2>/dev/null
    wait_until 5 all_ended "$@" && return 0
    kill -9 "$@" 2>/dev/null
    wait_until 5 all_ended "$@"
}

# Stops the session: the programs started in it (the game, Orca), then the services that
# the private bus started (the accessibility bus and its registry, dconf, speech-dispatcher:
# their environment holds the bus's address), then the bus itself. The X server is left to
# okna.sh's cleanup.
orca_stop() {
    [ -n "$ORCA_BUS" ] || return 0
    stop_games
    [ -n "$ORCA_PID" ] && end_processes "$ORCA_PID"
    # shellcheck disable=SC2046 # one id a word
    end_processes $(processes_with_env -xF -- "DBUS_SESSION_BUS_ADDRESS=$ORCA_BUS")
    [ -n "$ORCA_BUS_PID" ] && end_processes "$ORCA_BUS_PID"
    ORCA_PID=""
    ORCA_BUS=""
    ORCA_BUS_PID=""
}

# The start time of a process, which tells it from a later one with the same id.
start_time() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }

# A run that was killed outright (ctest's time limit kills with SIGKILL) cannot stop what it
# started: the processes whose run, named in their environment, is no longer running are
# stopped here, and that run's work folder removed.
orca_stop_leftovers() {
    local pid run owner since work pids=() folders=()
    for pid in $(processes_with_env -e '^KOLOVRAT_ORCA_RUN='); do
        run=$(grep -azm1 '^KOLOVRAT_ORCA_RUN=' "/proc/$pid/environ" 2>/dev/null | tr -d '\0')
        read -r owner since work <<< "${run#KOLOVRAT_ORCA_RUN=}"
        [ -n "$since" ] || continue
        [ "$(start_time "$owner")" = "$since" ] && continue
        pids+=("$pid")
        [[ $work == /tmp/?*.?????? && $work != *..* && -d $work/session ]] && folders+=("$work")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    echo "note: stopping ${#pids[@]} process(es) left by an earlier run that was killed"
    end_processes "${pids[@]}"
    [ ${#folders[@]} -eq 0 ] || rm -rf "${folders[@]}"
}

# --- the program ------------------------------------------------------------------------------

# Starts a program with its arguments with Qt's accessibility on, in the X server; sets PID.
# A job of this shell, so that okna.sh's stop_games and finished work on it.
orca_start_program() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" > "$WORK/${CASE:-program}.log" 2>&1 &
    PID=$!
}

# Types text (xdotool type) or presses keys (xdotool key) into the window that has the focus.
orca_type() { xdotool type --delay "$TYPE_DELAY" -- "$1"; }
orca_key() { xdotool key --delay 40 -- "$@"; }

# --- what Orca spoke --------------------------------------------------------------------------

# Remembers the end of the debug file: orca_spoken and orca_waits_for look only at what was
# spoken after it.
orca_mark() {
    ORCA_MARK=$(stat -c %s "$ORCA_DEBUG")
}

# Prints what Orca sent to speech-dispatcher since the mark, one utterance a line, as the
# text it sent: speech marks removed, the symbols Orca names already turned into words (the
# rest speech-dispatcher names by its punctuation level, which the line does not show). A
# lone character that Orca spells, such as a line of one letter, goes to speech-dispatcher
# as a character and is not among these lines.
orca_spoken() {
    tail -c +$((ORCA_MARK + 1)) "$ORCA_DEBUG" 2>/dev/null |
        awk -v start="SPEECH DISPATCHER: Speaking '<speak>" -v stop="</speak>'" '
            { i = index($0, start) }
            i { text = substr($0, i + length(start)); open = 1 }
            # An utterance with line breaks goes on in lines that Orca indents.
            open && !i { line = $0; sub(/^ +/, "", line); text = text " " line }
            open && (j = index(text, stop)) {
                text = substr(text, 1, j - 1)
                gsub(/<mark[^>]*\/>/, "", text)
                gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&amp;/, "\\&", text)
                print text
                open = 0
            }'
}

# Whether the texts were spoken since the mark in this order, each in an utterance after
# the one before (a table row, for one, comes as one utterance a cell).
orca_spoke_in_order() {
    local line found=0 wanted=("$@")
    while [ "$found" -lt $# ] && IFS= read -r line; do
        [[ $line == *"${wanted[found]}"* ]] && found=$((found + 1))
    done < <(orca_spoken)
    [ "$found" -eq $# ]
}

orca_spoke() { orca_spoke_in_order "$1"; }

orca_silence_report() {
    echo "     Orca did not speak $1 within $2 s; it spoke:"
    orca_spoken | sed 's/^/       | /'
    orca_is_running || echo "     Orca is no longer running: $(tail -n 5 "$ORCA_SESSION/orca.log")"
}

# Waits until Orca has spoken the text (within one utterance) since the mark; on failure
# prints what it did speak and returns false.
orca_waits_for() {
    wait_until "${2:-$SPEECH_TIMEOUT}" orca_spoke "$1" && return 0
    orca_silence_report "\"$1\"" "${2:-$SPEECH_TIMEOUT}"
    return 1
}

# orca_waits_for_order <text>...: waits until the texts have been spoken since the mark in
# this order, each in an utterance of its own or a later one.
orca_waits_for_order() {
    wait_until "$SPEECH_TIMEOUT" orca_spoke_in_order "$@" && return 0
    orca_silence_report "$(printf '"%s" ' "$@")in this order" "$SPEECH_TIMEOUT"
    return 1
}

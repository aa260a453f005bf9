# shellcheck shell=bash disable=SC2034 # the variables set here are for the scripts that source it
# The helpers that play the real kolovrat in a real X server (Xvfb) as a player would:
# keyboard and mouse through xdotool, screenshots through ImageMagick. Sourced by
# realny_program.sh, realny_tajenky.sh and balicek.sh; it only defines, nothing runs here.
#
# Nothing here sleeps in the hope that the game has caught up: every step waits, with a
# time limit, for what it expects to see (a window, the focus, a picture, a file, the end of
# the process). The only plain waits are the poll intervals.
#
# A script sets up with begin_work and start_display, names each case with begin_case (or
# new_game, which also lays a fresh copy of the game), starts the game with start and ends
# with finish. Only its own jobs are ever killed, never a process found by its name.
#
# What a script may set after sourcing this file:
#   WINDOW_TIMEOUT  seconds for a window of the game to appear and for the game to end
#   CHANGE_TIMEOUT  seconds for the game to answer a key, a click or a closed box
#   TYPE_DELAY      milliseconds between the letters type_keys types
#   CLIENT_W, CLIENT_H  the main window's client area (below the menu bar) at its size
#   PREFIX          put before the name of every screenshot, so scripts can share a folder
#   PROGRAM         the executable that start starts (new_game sets it)
#   RUN_AS          a command that start puts before every start, such as running as
#                   another user; it must end by running its arguments in its own process
# The game is started in a real window whatever the caller's QT_QPA_PLATFORM, in a UTF-8
# locale, in which alone xdotool finds titles with č and š.

unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8

POLL=0.05
WINDOW_TIMEOUT=30 # generous: a sanitizer build starts slowly, more so beside a busy build
CHANGE_TIMEOUT=5
TYPE_DELAY=30
CLIENT_W=474
CLIENT_H=375
PREFIX=""
PROGRAM=""
RUN_AS=()
FAILED=0
CASE=""
CASE_T0=0
PID=""
MAIN=""
MENU_H=0 # measured by main_window
X_PIDS=()

# --- the work folder and the end ------------------------------------------------------------

# Makes the work folder /tmp/<name>.XXXXXX with its screenshots folder (KOLOVRAT_SHOTS, when
# set, keeps the screenshots instead), and cleans up on exit. Screenshots of a failed run
# are kept in the given folder.
begin_work() {
    WORK=$(mktemp -d "/tmp/$1.XXXXXX")
    KEPT_SHOTS=$2
    SHOTS=${KOLOVRAT_SHOTS:-$WORK/shots}
    mkdir -p "$SHOTS"
    trap cleanup EXIT
}

# Stops the game's copies still running: this shell's running jobs other than the X
# servers. The jobs are read right here: a pipeline or a nested subshell would see none.
stop_games() {
    local pid jobs
    jobs=$(jobs -pr)
    for pid in $jobs; do
        [[ " ${X_PIDS[*]} " == *" $pid "* ]] && continue
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}

cleanup() {
    local pid
    stop_games
    for pid in "${X_PIDS[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    if [ "$FAILED" -ne 0 ] && [ -z "${KOLOVRAT_SHOTS:-}" ]; then
        rm -rf "$KEPT_SHOTS"
        cp -r "$SHOTS" "$KEPT_SHOTS" 2>/dev/null && echo "screenshots kept in $KEPT_SHOTS"
    fi
    chmod -R u+rwX "$WORK" 2>/dev/null
    rm -rf "$WORK"
}

# The closing line: the given words when nothing failed, else the count and status 1.
finish() {
    if [ "$FAILED" -ne 0 ]; then
        echo "$FAILED $2 failed"
        exit 1
    fi
    echo "$1"
}

# --- waiting ----------------------------------------------------------------------------------

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Runs the command until it succeeds; false when it still fails after the given seconds.
wait_until() {
    local deadline=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(now_us)" -lt "$deadline" ] || return 1
        sleep "$POLL"
    done
}

# --- the X server -----------------------------------------------------------------------------

# Starts an X server of the given size (further arguments go to Xvfb) and waits until it
# takes clients; sets X_PID and X_DISPLAY (":N"). -noreset: without it, Xvfb resets when its
# last client leaves and refuses the next one for a moment, which is exactly between two
# starts of the game.
start_x_server() {
    local width=$1 height=$2 name
    shift 2
    name=xvfb-${#X_PIDS[@]}
    exec 3> "$WORK/$name.display"
    Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -nolisten tcp "$@" > "$WORK/$name.log" 2>&1 &
    X_PID=$!
    exec 3>&-
    X_PIDS+=("$X_PID")
    # Xvfb writes its display number once it accepts clients.
    wait_until 10 test -s "$WORK/$name.display" || { echo "     Xvfb: $(cat "$WORK/$name.log")"; return 1; }
    X_DISPLAY=":$(head -n1 "$WORK/$name.display")"
}

stop_x_server() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    local pid kept=()
    for pid in "${X_PIDS[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    X_PIDS=("${kept[@]}")
}

# The X server every case plays in; the script ends when it cannot start.
start_display() {
    if ! start_x_server "$@"; then
        FAILED=$((FAILED + 1))
        echo "FAIL: Xvfb did not start within 10 s"
        exit 1
    fi
    export DISPLAY=$X_DISPLAY
}

# --- cases --------------------------------------------------------------------------------------

begin_case() {
    CASE=$1
    CASE_T0=$(now_us)
}

# Keys a case holds down must never stay down for the next case.
release_keys() {
    xdotool keyup ctrl alt shift k o l v 2>/dev/null
}

# Counts a failed check, keeps a screenshot of the screen and stops the game.
fail() {
    echo "FAIL [$CASE]: $*"
    FAILED=$((FAILED + 1))
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$SHOTS/${PREFIX}fail-$CASE.png" 2>/dev/null
        release_keys
    fi
    stop_games
    return 1
}

took() { printf '%d.%d s' $((($(now_us) - CASE_T0) / 1000000)) $((($(now_us) - CASE_T0) / 100000 % 10)); }
ok() { echo "ok   [$CASE]: $* ($(took))"; }
note() { echo "note [$CASE]: $*"; }

# A fresh copy of the game folder ($EXE and $DATA), so that the executable finds its Data
# folder beside itself, and fresh user settings and data; begins the case of that name.
new_game() {
    begin_case "$1"
    GAME=$WORK/$CASE
    rm -rf "$GAME" "$WORK/config-$CASE" "$WORK/data-$CASE"
    mkdir -p "$GAME" "$WORK/run"
    chmod 700 "$WORK/run"
    cp "$EXE" "$GAME/kolovrat"
    cp -r "$DATA" "$GAME/Data"
    export XDG_CONFIG_HOME=$WORK/config-$CASE XDG_RUNTIME_DIR=$WORK/run XDG_DATA_HOME=$WORK/data-$CASE
    PROGRAM=$GAME/kolovrat
    SETTINGS=$XDG_CONFIG_HOME/Kolovrat/Kolovrat.conf
    LIST=$GAME/Data/Tajenky.txt
}

# Prints the given lines as a word list: UTF-8 in, Windows-1250 with CR LF out.
word_list() {
    printf '%s\n' "$@" | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/'
}

# Writes the game's word list.
words() {
    word_list "$@" > "$LIST"
}

# Starts the game after RUN_AS and an optional command prefix of its own (such as env);
# sets PID.
start() {
    "${RUN_AS[@]}" "$@" "$PROGRAM" > "$WORK/$CASE.log" 2>&1 &
    PID=$!
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits for the process (the game by default) to end and sets STATUS.
finished() {
    local pid=${1:-$PID}
    if ! wait_until "${2:-$WINDOW_TIMEOUT}" process_ended "$pid"; then
        STATUS=timeout
        return 1
    fi
    wait "$pid"
    STATUS=$?
}

# --- windows ------------------------------------------------------------------------------------

# Waits for a visible window with exactly this title and prints its id.
window() {
    timeout "${2:-$WINDOW_TIMEOUT}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# The id of a visible window with exactly this title, without waiting.
visible() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

no_window() { [ -z "$(visible "$1")" ]; }

# Waits until no visible window has this title.
gone() {
    wait_until "${2:-$WINDOW_TIMEOUT}" no_window "$1"
}

is_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

is_gone() { ! is_shown "$1"; }

# Gives the keyboard focus to a window and waits until it has it. There is no window
# manager: a closed box leaves the focus nowhere, so every step sets it itself.
focus() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# Finds the main window, focuses it, and waits until it stands still and its client area
# (CLIENT_W x CLIENT_H) is painted. Sets MAIN, WIN_X, WIN_Y, WIDTH, HEIGHT and MENU_H.
main_window() {
    MAIN=$(window "Kolovrat 1.1")
    [ -n "$MAIN" ] || { echo "     no window \"Kolovrat 1.1\" within $WINDOW_TIMEOUT s"; return 1; }
    focus "$MAIN" || { echo "     the main window did not take the focus"; return 1; }
    local where
    # The window is centred again once its frame is known: read the place until it stays
    # the same across a settled picture.
    geometry "$MAIN"
    while :; do
        where="$X,$Y,$WIDTH,$HEIGHT"
        WIN_X=$X
        WIN_Y=$Y
        MENU_H=$((HEIGHT - CLIENT_H))
        settled_shot 0 0 "$CLIENT_W" "$CLIENT_H" client 9 ||
            { echo "     the main window at $X,$Y ($WIDTH x $HEIGHT) shows no settled picture"; return 1; }
        geometry "$MAIN"
        [ "$where" = "$X,$Y,$WIDTH,$HEIGHT" ] && return 0
    done
}

# Other visible windows of the game besides the main one (menus, boxes, the splash).
others() {
    xdotool search --onlyvisible --classname '^kolovrat$' 2>/dev/null | grep -vx "$MAIN"
}

popup_closed() { [ -z "$(others)" ]; }

# A window of the game that was not there before (the list of ids in BEFORE); sets POPUP.
new_window() {
    POPUP=$(others | grep -vxF -f <(printf '%s\n' $BEFORE) | head -n1)
    [ -n "$POPUP" ]
}

# Opens a menu of the menu bar by a click on its caption (x within the window), waits for it,
# picks an item with the arrow keys and Return (as a mouse player would; the access keys are
# tested on their own), and waits until the menu has closed.
menu() {
    local x=$1
    shift
    focus "$MAIN" || { echo "     the main window did not take the focus"; return 1; }
    # Move in from elsewhere, so that the window sees the pointer arrive.
    xdotool mousemove --sync 0 0
    xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + MENU_H / 2))
    BEFORE=$(others)
    xdotool click 1
    wait_until "$CHANGE_TIMEOUT" new_window || { echo "     the menu did not open"; return 1; }
    xdotool key --delay 40 "$@"
    # The item may open a window of its own at once; only the menu itself has to go.
    wait_until "$CHANGE_TIMEOUT" is_gone "$POPUP" || { echo "     the menu did not close after $*"; return 1; }
}
MENU_HRA=20
MENU_NASTAVENI=75
MENU_NAPOVEDA=135

quit_by_menu() {
    menu $MENU_HRA Up Return
}

# Types letters into the main window.
type_keys() {
    focus "$MAIN" || return 1
    xdotool type --delay "$TYPE_DELAY" "$1"
}

# Answers a message box with Enter once it is there, and waits until it has gone.
answer() {
    local id
    id=$(window "$1")
    [ -n "$id" ] || return 1
    answer_id "$id"
}

answer_id() {
    focus "$1" || return 1
    xdotool key Return
    wait_until "$CHANGE_TIMEOUT" is_gone "$1"
}

# --- pictures -----------------------------------------------------------------------------------
# A picture is named without its folder and ending: $SHOTS/$PREFIX<name>.png.

# Takes a picture of a window, or of the rectangle WxH+X+Y of it when given. Without a
# compositor it reads what the screen shows there; stripped of its time stamps, the same
# pixels always make the same file.
grab() {
    import -window "$1" ${2:+-crop "$2"} +repage -strip "$SHOTS/$PREFIX$3.png" 2>/dev/null
}

same_picture() {
    local a=$SHOTS/$PREFIX$1.png b=$SHOTS/$PREFIX$2.png
    cmp -s "$a" "$b" || [ "$(compare -metric AE "$a" "$b" null: 2>&1)" = "0" ]
}

# A picture is settled when two in a row are the same; given a number of colours, it must
# also show at least that many, so that a window not yet painted does not count as settled.
settled_once() {
    local id=$1 area=$2 name=$3 colours=${4:-0}
    [ -f "$SHOTS/$PREFIX$name.png" ] && cp "$SHOTS/$PREFIX$name.png" "$SHOTS/$PREFIX$name-previous.png"
    grab "$id" "$area" "$name" && [ -f "$SHOTS/$PREFIX$name-previous.png" ] && same_picture "$name" "$name-previous" &&
        { [ "$colours" -eq 0 ] || [ "$(identify -format %k "$SHOTS/$PREFIX$name.png" 2>/dev/null)" -ge "$colours" ]; }
}

# settled_grab <window> <area or ""> <name> [colours]: waits for a settled picture.
settled_grab() {
    rm -f "$SHOTS/$PREFIX$3.png" "$SHOTS/$PREFIX$3-previous.png"
    wait_until "$CHANGE_TIMEOUT" settled_once "$@"
    local result=$?
    rm -f "$SHOTS/$PREFIX$3-previous.png"
    return $result
}

changed_once() {
    grab "$1" "$2" "$3" && ! same_picture "$3" "$4"
}

# changed_grab <window> <area or ""> <name> <earlier name>: waits until the picture no
# longer looks like the earlier one, then until it settles.
changed_grab() {
    wait_until "$CHANGE_TIMEOUT" changed_once "$@" && settled_grab "$1" "$2" "$3"
}

same_once() {
    grab "$1" "$2" "$3" && same_picture "$3" "$4"
}

# A whole window once it stands still, and once it no longer looks like an earlier picture.
settled_window() { settled_grab "$1" "" "$2"; }
changed_window() { changed_grab "$1" "" "$2" "$3"; }

# The rectangle x y w h of the main window's client area.
client_area() { echo "$3x$4+$1+$((MENU_H + $2))"; }

# shot x y w h name: a picture of a rectangle of the client area.
shot() { grab "$MAIN" "$(client_area "$@")" "$5"; }

# settled_shot x y w h name [colours]
settled_shot() { settled_grab "$MAIN" "$(client_area "$@")" "$5" "${6:-0}"; }

# changed_shot x y w h name earlier: waits until the rectangle changes, then settles.
changed_shot() { changed_grab "$MAIN" "$(client_area "$@")" "$5" "$6"; }

# same_shot x y w h name earlier: waits until the rectangle looks exactly like before.
same_shot() { wait_until "$CHANGE_TIMEOUT" same_once "$MAIN" "$(client_area "$@")" "$5" "$6"; }

# The colour of one pixel of the client area, as "r g b". Reading the main window alone is
# several times faster than reading the whole screen.
pixel() {
    import -window "$MAIN" -crop "1x1+$1+$((MENU_H + $2))" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Whether the pixel has the given colour; to wait for, with wait_until.
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

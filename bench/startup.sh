#!/usr/bin/env bash
# Times the whole program against the least any Qt Widgets program pays: from process start
# to the main window on screen (warm cache, under Xvfb), the resident memory while a game
# waits, and the CPU time used while it waits.
#
# usage: bench/startup.sh <build folder> [runs] [earlier build folder]
# KOLOVRAT_VELIKOST=200 starts the game at that window size (a stored setting). An earlier
# build, when given, is timed in the same runs, so that before and after share the machine.
set -euo pipefail
unset QT_QPA_PLATFORM

BUILD=$(cd "$1" && pwd)
RUNS=${2:-15}
EARLIER=${3:+$(cd "$3" && pwd)}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d /tmp/kolovrat-bench.XXXXXX)
# A desktop's per-user runtime folder (/run/user/<uid>, where the single-copy lock lives) is
# in memory; one on disk would time the lock's flush to the disk instead.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then RUN=$(mktemp -d /dev/shm/kolovrat-bench.XXXXXX); else RUN=$WORK/run; fi
# Only processes this script started: "kill 0" would signal the whole process group.
cleanup() {
    local pid
    for pid in "${PID:-}" "${XEV_PID:-}" "${XVFB_PID:-}"; do
        if [ -n "$pid" ] && [ "$pid" -gt 0 ]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$WORK" "$RUN"
}
trap cleanup EXIT

exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > /dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"
exec 3>&-

# The game in a folder of its own with the shipped Data, and fresh per-user settings.
mkdir -p "$WORK/game" "$WORK/config" "$RUN"
chmod 700 "$RUN"
cp "$BUILD/kolovrat" "$WORK/game/"
cp -r "$ROOT/Data" "$WORK/game/Data"
if [ -n "$EARLIER" ]; then
    mkdir -p "$WORK/earlier"
    cp "$EARLIER/kolovrat" "$WORK/earlier/"
    cp -r "$ROOT/Data" "$WORK/earlier/Data"
fi
cp "$BUILD/bench/kolovrat_minimal" "$WORK/"
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$RUN
if [ -n "${KOLOVRAT_VELIKOST:-}" ]; then
    mkdir -p "$WORK/config/Kolovrat"
    printf '[Nastaven%%ED]\nVelikost=%s\n' "$KOLOVRAT_VELIKOST" > "$WORK/config/Kolovrat/Kolovrat.conf"
fi

# One long-lived X client reports every window that is mapped; polling a file for its report
# adds no X connections (starting many short-lived clients beside a starting program makes
# Xvfb refuse the program's own connection now and then).
xev -root -event substructure > "$WORK/maps" 2>&1 &
XEV_PID=$!
sleep 0.5

mapped() { grep -c '^MapNotify' "$WORK/maps" || true; }

# Milliseconds from start until the program has mapped its main window: the game maps its
# splash window first, so its main window is its second; the minimal program has only one.
# Leaves PID set.
time_to_window() {
    local program=$1 windows=$2 before start end
    before=$(mapped)
    start=$(date +%s%N)
    "$program" > /dev/null 2>> "$WORK/stderr.log" &
    PID=$!
    until [ "$(mapped)" -ge $((before + windows)) ]; do
        kill -0 "$PID" 2>/dev/null || { echo "$program ended before its window showed:" >&2; tail -8 "$WORK/stderr.log" >&2; exit 1; }
        sleep 0.002
    done
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

stop() {
    kill "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Warm the cache, then alternate the programs so all see the same machine.
programs=("game:$WORK/game/kolovrat:2" "minimal:$WORK/kolovrat_minimal:1")
[ -n "$EARLIER" ] && programs+=("earlier:$WORK/earlier/kolovrat:2")
for entry in "${programs[@]}"; do
    IFS=: read -r name program windows <<< "$entry"
    time_to_window "$program" "$windows" > /dev/null
    stop
    : > "$WORK/$name.ms"
done
for _ in $(seq "$RUNS"); do
    for entry in "${programs[@]}"; do
        IFS=: read -r name program windows <<< "$entry"
        time_to_window "$program" "$windows" >> "$WORK/$name.ms"
        stop
    done
done
game_ms=$(median < "$WORK/game.ms")
minimal_ms=$(median < "$WORK/minimal.ms")

# Memory and CPU while each waits for the player.
waiting() {
    time_to_window "$1" "$2" > /dev/null
    sleep 2
    RSS_KB=$(awk '/^VmRSS/ {print $2}' "/proc/$PID/status")
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$PID/stat")
    sleep 5
    after=$(awk '{print $14 + $15}' "/proc/$PID/stat")
    IDLE_TICKS=$((after - before))
    stop
}
waiting "$WORK/game/kolovrat" 2
game_rss=$RSS_KB
game_idle=$IDLE_TICKS
waiting "$WORK/kolovrat_minimal" 1
minimal_rss=$RSS_KB

# The goals: at the design size at most 1.25 times the minimal program's time and 6 MB more
# memory; at a larger stored size at most 1.5 times the time.
if [ -n "${KOLOVRAT_VELIKOST:-}" ] && [ "$KOLOVRAT_VELIKOST" != 100 ]; then goal_ratio=1.5; else goal_ratio=1.25; fi
awk -v g="$game_ms" -v m="$minimal_ms" -v gr="$game_rss" -v mr="$minimal_rss" -v idle="$game_idle" -v runs="$RUNS" -v goal="$goal_ratio" 'BEGIN {
    printf "start to main window (median of %d): kolovrat %d ms, minimal Qt program %d ms, ratio %.2f (goal: at most %s)\n", runs, g, m, g / m, goal
    printf "resident memory while waiting: kolovrat %.1f MB, minimal %.1f MB, difference %.1f MB (goal at 100 %%: at most 6)\n", gr / 1024, mr / 1024, (gr - mr) / 1024
    printf "CPU used in 5 s of waiting: %d clock ticks (goal: 0)\n", idle
}'
if [ -n "$EARLIER" ]; then
    waiting "$WORK/earlier/kolovrat" 2
    awk -v e="$(median < "$WORK/earlier.ms")" -v m="$minimal_ms" -v er="$RSS_KB" -v mr="$minimal_rss" 'BEGIN {
        printf "earlier build in the same runs: %d ms, ratio %.2f; %.1f MB, difference %.1f MB\n", e, e / m, er / 1024, (er - mr) / 1024
    }'
fi

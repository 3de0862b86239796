#!/usr/bin/env bash
# How the real game window behaves at rest, on a virtual X display with software GL: how long after launch the
# title shows, and the CPU time that the game takes over 10 s of an idle title screen and of a paused battle.
# Prints one JSON line.
#   idle.sh <tazmel program> <assets folder>
# Needs Xvfb and xdotool; exits 77 when either is missing.
set -uo pipefail

program=$1
assets=$2
readonly width=1140 height=640 idle_seconds=10

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
done

work=$(mktemp -d)
trace=$work/trace.log
xvfb_pid=
game_pid=
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "idle.sh: $*" >&2
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for a line of the game's trace, polling every 10 ms, for at most `seconds`.
wait_for() {
    local pattern=$1 seconds=$2
    local deadline=$(($(now_ms) + seconds * 1000))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        grep -q -E -- "$pattern" "$trace" && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$pattern'"
        sleep 0.01
    done
    return 1
}

scene_with() { echo "tazmel: scene .*[(, ]$1[,)]"; }

# User and system CPU time so far, in milliseconds, of a process (all its threads) or of one thread (a stat
# file of /proc/PID/task).
cpu_ms() {
    local ticks
    ticks=$(awk '{ print $14 + $15 }' "$1")
    echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

# CPU milliseconds over idle_seconds of wall time: the game's whole process (the software GL draws on threads of
# its own), its main thread alone, and the X server.
idle_cpu() {
    local game=/proc/$game_pid/stat main=/proc/$game_pid/task/$game_pid/stat x=/proc/$xvfb_pid/stat
    local game0 main0 x0
    game0=$(cpu_ms "$game") main0=$(cpu_ms "$main") x0=$(cpu_ms "$x")
    sleep "$idle_seconds"
    echo "$(($(cpu_ms "$game") - game0)) $(($(cpu_ms "$main") - main0)) $(($(cpu_ms "$x") - x0))"
}

click() {
    xdotool mousemove --window "$window" $(($1 * 2)) $((height - $2 * 2)) click 1
}

click_until() {
    local x=$1 y=$2 pattern=$3 tries=$4
    for _ in $(seq "$tries"); do
        click "$x" "$y"
        wait_for "$pattern" 5 && return 0
    done
    fail "clicking ($x, $y) did not lead to '$pattern'"
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

launched=$(now_ms)
SDL_AUDIODRIVER=dummy "$program" --trace --window ${width}x${height} --data-dir "$work/data" --assets "$assets" \
    >"$work/stdout.log" 2>"$trace" &
game_pid=$!
wait_for "$(scene_with StartMenu)" 60 || fail "the title never showed"
title_ms=$(($(now_ms) - launched))
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tazmel$' | head -n 1)
[ -n "$window" ] || fail "the game's window was not found"
# Let the title's opening finish before it counts as idle.
sleep 3
read -r title_cpu title_main_cpu title_x_cpu <<<"$(idle_cpu)"

# Into a 1 VS 1 battle as the window drive does, then P (the pause button's key) opens the pause screen.
click_until 395 190 "$(scene_with GameModeLayer)" 8
click_until 285 252 "$(scene_with SelectLayer)" 8
click_until 496 66 "$(scene_with LoadLayer)" 8
wait_for "$(scene_with GameLayer)" 120 || fail "the battle never showed"
sleep 5
xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
xdotool key p
wait_for "$(scene_with PauseLayer)" 10 || fail "the pause screen never showed"
sleep 3
read -r pause_cpu pause_main_cpu pause_x_cpu <<<"$(idle_cpu)"

printf '{"title_ms":%d,"title_idle_cpu_ms":%d,"title_idle_main_thread_cpu_ms":%d,"title_idle_x_cpu_ms":%d,' \
    "$title_ms" "$title_cpu" "$title_main_cpu" "$title_x_cpu"
printf '"paused_idle_cpu_ms":%d,"paused_idle_main_thread_cpu_ms":%d,"paused_idle_x_cpu_ms":%d,"idle_seconds":%d}\n' \
    "$pause_cpu" "$pause_main_cpu" "$pause_x_cpu" "$idle_seconds"

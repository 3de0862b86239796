#!/usr/bin/env bash
# Drives the real game window on a virtual X display, with real mouse and key events: from the title through the
# mode menu and the selection screen into a battle, then walks with D and attacks with J. The game runs with
# --trace, which names each screen as it shows and what the battle controls make of the keys; every step waits
# for its line, polling, up to a time limit.
#   drive.sh <tazmel program> <assets folder> <folder for the screenshots and the log it keeps>
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail

program=$1
assets=$2
keep=$3

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: the window drive is skipped (install xvfb and xdotool to run it)"
        exit 77
    fi
done
if [ ! -e "$assets/lua/main.lua" ]; then
    echo "no game assets in $assets: make them with the asset tool first"
    exit 1
fi

# The window: 1140 x 640 pixels, 2 to a point, on a screen that holds it whole.
readonly width=1140 height=640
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

# A step done, with the seconds since the start.
step() {
    echo "[${SECONDS} s] $*"
}

# A picture of the whole screen in the keep folder, as PNG when ImageMagick is there, else as XWD.
shot() {
    local name=$1
    command -v xwd >/dev/null || return 0
    mkdir -p "$keep"
    rm -f "$keep/$name".*
    xwd -root -silent -out "$keep/$name.xwd" 2>/dev/null || return 0
    if command -v convert >/dev/null && convert "$keep/$name.xwd" "$keep/$name.png" 2>/dev/null; then
        rm -f "$keep/$name.xwd"
    fi
}

# What the run leaves for a person to look at when a step fails: the screen and the game's log.
fail() {
    echo "FAILED: $*"
    if [ -n "${DISPLAY:-}" ]; then
        shot failure
        echo "the screen at the failure is in $keep"
    fi
    mkdir -p "$keep"
    cp "$trace" "$keep/trace.log" 2>/dev/null
    echo "---- the game's log:"
    cat "$trace" 2>/dev/null
    exit 1
}

# Polls the game's log for a line matching the pattern, for at most `seconds`. A game that has gone away fails
# at once.
wait_for() {
    local pattern=$1 seconds=$2
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        grep -q -E -- "$pattern" "$trace" && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$pattern'"
        sleep 0.2
    done
    return 1
}

# The trace's line for a scene that holds a layer of that class.
scene_with() {
    echo "tazmel: scene .*[(, ]$1[,)]"
}

# A click at a point of the design area (570 x 320, y up), moved there and pressed like a mouse.
click() {
    local x=$1 y=$2
    xdotool mousemove --window "$window" $((x * 2)) $((height - y * 2)) click 1
}

# Clicks the point until the next screen's line shows: a click during a fade or a screen's own opening reaches
# nothing, so it is tried again now and then.
click_until() {
    local x=$1 y=$2 pattern=$3 seconds=$4
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        click "$x" "$y"
        wait_for "$pattern" 5 && return 0
    done
    fail "clicking ($x, $y) did not lead to '$pattern' within $seconds s"
}

# Holds the key until the game's log shows the pattern, then lets it go; the key is pressed again now and then
# in case the battle's controls were still locked by its opening.
key_until() {
    local key=$1 pattern=$2 seconds=$3
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xdotool keydown "$key"
        if wait_for "$pattern" 2; then
            xdotool keyup "$key"
            return 0
        fi
        xdotool keyup "$key"
        sleep 0.2
    done
    fail "key $key did not lead to '$pattern' within $seconds s"
}

# A display of its own: Xvfb picks a free number and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAILED: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
step "virtual display $DISPLAY"

# The real game: its own display, no sound device, a fresh data folder, the built assets.
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
SDL_AUDIODRIVER=dummy "$program" --trace --window ${width}x${height} --data-dir "$work/data" --assets "$assets" \
    >"$work/stdout.log" 2>"$trace" &
game_pid=$!

wait_for "$(scene_with StartMenu)" 60 || fail "the title never showed"
step "title shown"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tazmel$' | head -n 1)
[ -n "$window" ] || fail "the game's window was not found"
# Keys go where the pointer is: no window manager gives the focus on this display.
xdotool mousemove --window "$window" $((width / 2)) $((height / 2))

# The title's upper large button opens the plain mode menu (window's right edge less 175, 190 up).
click_until 395 190 "$(scene_with GameModeLayer)" 40
step "mode menu shown"
# 1 VS 1: the middle column's first button.
click_until 285 252 "$(scene_with SelectLayer)" 40
step "selection shown"
# The selection screen's start button, with the fighter it first shows.
click_until 496 66 "$(scene_with LoadLayer)" 40
step "loading shown"
wait_for "$(scene_with GameLayer)" 180 || fail "the battle never showed after the loading screen"
step "battle shown"

# D walks right: the stick is held to the right. J attacks: the attack button takes the press.
key_until d 'tazmel: hud stick \(1, 0\)' 60
step "D reached the stick"
key_until j 'tazmel: hud attack held' 30
step "J reached the attack button"

# The game is still running the battle, and closes cleanly when asked to.
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the battle"
shot battle
last_scene=$(grep -E 'tazmel: scene' "$trace" | tail -n 1)
[[ $last_scene == *GameLayer* ]] || fail "the battle is no longer the running scene: $last_scene"
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with status $status when closed"
step "the window drive reached the battle and its controls"

# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Hostile displays: a platform that cannot start, the game's window destroyed
# by another program in either state, and an 8-bit screen. Each ends the game
# with status 1 and one line of its own on stderr, never an abort.
source "$(dirname "$0")/session.sh"

# Runs the game with the given environment changes (env arguments), bounded,
# and checks status 1 and one line of the game's own that says $1.
expect_refusal() {
    local says=$1 status=0
    shift
    timeout 20 env "$@" "$GAME" >"$WORK/refused.log" 2>&1 || status=$?
    [ "$status" -ne 124 ] || fail "$*: the game neither started nor ended in 20 s"
    [ "$status" -eq 1 ] || fail "$*: exit status $status: $(cat "$WORK/refused.log")"
    [ "$(wc -l <"$WORK/refused.log")" -eq 1 ] || fail "$*: more than one line: $(cat "$WORK/refused.log")"
    grep -q "^nocturo: .*$says" "$WORK/refused.log" || fail "$*: said $(cat "$WORK/refused.log")"
    echo "$*: $(cat "$WORK/refused.log")"
}

# Waits (bounded) for the game to end by itself with status 1 and one line saying $1.
expect_end_with_one_line() {
    local says=$1 status=0
    for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs 5 s after its window was destroyed"
    wait "$GAME_PID" || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status after its window was destroyed"
    [ "$(grep -c '^nocturo: ' "$WORK/game.log")" -eq 1 ] || fail "game said: $(cat "$WORK/game.log")"
    grep -q "^nocturo: .*$says" "$WORK/game.log" || fail "game said: $(cat "$WORK/game.log")"
}

# --- Platforms that cannot start.
expect_refusal "QT_QPA_PLATFORM" QT_QPA_PLATFORM=nosuch
expect_refusal "WAYLAND_DISPLAY" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=nocturo-missing-wayland
expect_refusal "QT_QPA_PLATFORM" QT_QPA_PLATFORM=offscreen:configfile=/nonexistent/screens.json

# --- The window destroyed in the setup state.
start_game
xdotool windowclose "$WIN"
expect_end_with_one_line "window was destroyed"

# --- The window destroyed in play mode.
start_game
keys space
for _ in $(seq 50); do
    [[ "$(xprop -id "$WIN" _NET_WM_STATE)" == *FULLSCREEN* ]] && break
    sleep 0.1
done
[[ "$(xprop -id "$WIN" _NET_WM_STATE)" == *FULLSCREEN* ]] || fail "Space did not start play mode within 5 s"
xdotool windowclose "$WIN"
expect_end_with_one_line "window was destroyed"

# --- A screen of 256 colours.
exec 5<> "$WORK/displayfd8"
Xvfb -displayfd 5 -screen 0 1024x768x8 -nolisten tcp >"$WORK/xvfb8.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/displayfd8" ] && break; sleep 0.1; done
[ -s "$WORK/displayfd8" ] || fail "the 8-bit Xvfb did not start within 5 s"
expect_refusal "needs a display with at least 15-bit colour" DISPLAY=":$(head -1 "$WORK/displayfd8")"

expect_nothing_written
echo "display: ok"

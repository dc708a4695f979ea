# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Shared by the end-to-end tests: runs the game on a private Xvfb screen under
# openbox and looks at it from outside. Source it with the build directory and
# the xwatch binary as $1 and $2.
#
# The program under test is NOCTURO_E2E_GAME: empty or unset, this build
# installed into a scratch prefix (qt.sh); the path of a nocturo.exe, that
# Windows build under Wine (wine.sh). Each of those files defines the same
# steps: game_prepare, game_launch, game_cleanup, outer_frame and
# game_wrote_nothing_else, and the expectations that differ between builds
# (PLAY_WM_NAME).
#
# A test script sources this file and then has:
#   the layout from main.ui: FORM_W/H, TARGET_X/Y/W/H, GUIDE_W/H, HINT_W/H,
#     PANEL_W/H, START_X/Y and EXIT_X/Y (button centres in the client area);
#     SCREEN_W/H, CENTRED_X/Y (where the window's outer frame belongs),
#     TEXT_SLACK_W/H, GUIDE_COLOUR, HINT_GAP
#   start_game (sets GAME_PID, WIN), client_geometry WIN, frame_extents WIN,
#   outer_frame WIN, keys KEY..., press_button START|EXIT, expect_full_screen
#   WHAT, find_target (sets TX, TY), background_point, show_panel, press_exit,
#   bells, wait_for SECONDS WHAT COMMAND..., wait_still WHAT, expect_exit_zero,
#   expect_nothing_written, fail MESSAGE; $XWATCH and $WORK.
set -euo pipefail

BUILD_DIR=$1
XWATCH=$2
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
PIDS=()
GAME_PID=""
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    declare -F game_cleanup >/dev/null && game_cleanup
    # Last started first, so the X server goes down after its clients.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        kill "${PIDS[i]}" 2>/dev/null || true
        wait "${PIDS[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, and fails
# saying that WHAT did not happen once SECONDS have passed.
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not happen within $limit s"
        sleep 0.1
    done
}

# The window's layout, as the game has it (TARGET_W, START_X, ...: see xlook/layout.h.in).
layout=$("$XWATCH" layout) || fail "xwatch gave no layout"
eval "$layout"
SCREEN_W=1024 SCREEN_H=768
CENTRED_X=$(((SCREEN_W - FORM_W) / 2)) CENTRED_Y=$(((SCREEN_H - FORM_H) / 2))
# Labels size themselves to their text in whatever font the platform gives;
# this much beyond their designed size is still theirs.
TEXT_SLACK_W=10 TEXT_SLACK_H=4
GUIDE_COLOUR=3a6ea5  # the guide label's box
HINT_GAP=10          # between the exit hint and the screen's bottom edge

GAME=${NOCTURO_E2E_GAME:-}
GAME_HOME="$WORK/home"
mkdir -p "$GAME_HOME"
if [[ "$GAME" == *.exe ]]; then
    source "$E2E_DIR/wine.sh"
else
    source "$E2E_DIR/qt.sh"
fi

exec 3<> "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
display_known() { grep -qx '[0-9]\+' "$WORK/displayfd"; }
wait_for 10 "Xvfb telling its display number" display_known
export DISPLAY=":$(head -1 "$WORK/displayfd")"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$WORK"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
wm_ready() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *window* ]]; }
wait_for 10 "openbox taking the screen" wm_ready

"$XWATCH" bells >"$WORK/bells" &
PIDS+=($!)
bells_ready() { grep -q ready "$WORK/bells"; }
wait_for 10 "the bell watcher getting ready" bells_ready
bells() { grep -c '^bell' "$WORK/bells" || true; }

game_prepare
# Whatever is in the game's home now is not the game's doing.
(cd "$GAME_HOME" && find . -mindepth 1 | sort) >"$WORK/home.before"

# Starts the game; sets GAME_PID and WIN (its visible window, framed by the
# window manager). The game runs in a home of its own, so a test can see
# whether it writes anything.
start_game() {
    game_launch
    wait_for 30 "a visible window of the game" game_window
    wait_for 5 "the window manager framing the game's window" framed "$WIN"
    wait_still "start"
}
game_window() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it showed a window: $(tail -3 "$WORK/game.log")"
    WIN=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1) || true
    [ -n "$WIN" ]
}
framed() { [[ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]]; }

# Waits until the picture on the screen stops changing (nothing in the game
# moves by itself but the target after a hit).
wait_still() {
    wait_for 5 "$1: the screen coming to rest" still
}
still() {
    local before
    before=$("$XWATCH" hash 0 0 "$SCREEN_W" "$SCREEN_H")
    sleep 0.3
    [ "$("$XWATCH" hash 0 0 "$SCREEN_W" "$SCREEN_H")" = "$before" ]
}

# Prints the window manager's frame around the window: "LEFT RIGHT TOP BOTTOM".
frame_extents() {
    wait_for 5 "_NET_FRAME_EXTENTS on the game's window" framed "$1"
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Prints the client area's "X Y W H" of the window, in screen coordinates.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Presses keys as the player would, on the game's focused window.
keys() {
    xdotool windowactivate "$WIN" 2>/dev/null || true
    wait_for 5 "the game's window getting the keyboard focus" active "$WIN"
    xdotool key "$@"
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Clicks a button of the control panel (START or EXIT), wherever the window is.
press_button() {
    local cx cy x_var="${1}_X" y_var="${1}_Y"
    read -r cx cy _ < <(client_geometry "$WIN")
    xdotool mousemove $((cx + ${!x_var})) $((cy + ${!y_var})) click 1
}

# Waits for play mode: the window covers the screen, and is painted.
expect_full_screen() {
    wait_for 5 "$1: the window covering the screen" full_screen
    wait_still "$1"
}
full_screen() { [ "$(client_geometry "$WIN")" = "0 0 $SCREEN_W $SCREEN_H" ]; }

# Sets TX TY (the target's top-left) and checks the guide label sits under it.
find_target() {
    wait_for 3 "a target on screen" target_shown
    local gx gy
    read -r gx gy < <("$XWATCH" colour "$GUIDE_COLOUR")
    [ "$gx $gy" = "$TX $((TY + TARGET_H))" ] || fail "guide label at $gx $gy, target at $TX $TY"
}
target_shown() { read -r TX TY < <("$XWATCH" target) && [ "$TX" != none ]; }

# Prints a point of bare background: clear of the target and its label, and
# (by their choice) of the control panel's corner and the exit hint.
background_point() {
    local p px py tx ty
    read -r tx ty < <("$XWATCH" target)
    for p in "1000 20" "20 300" "1000 400" "20 700" "500 600"; do
        read -r px py <<<"$p"
        if [ "$tx" = none ] || [ "$px" -lt "$tx" ] || [ "$px" -ge $((tx + TARGET_W)) ] \
            || [ "$py" -lt "$ty" ] || [ "$py" -ge $((ty + TARGET_H + GUIDE_H + TEXT_SLACK_H)) ]; then
            echo "$px $py"
            return
        fi
    done
    fail "no bare background: the target is at $tx $ty"
}

# Double-clicks the background in play mode and waits for the control panel.
show_panel() {
    local bx by
    read -r bx by < <(background_point)
    xdotool mousemove "$bx" "$by" click --repeat 2 --delay 60 1
    wait_for 3 "the panel after a double-click on the background at $bx $by" panel_shown
    wait_still "the panel"
}
panel_shown() { [ "$("$XWATCH" count 000000 0 0 "$PANEL_W" "$PANEL_H")" -lt 2000 ]; }

# Presses Exit on the shown panel; the game must end with 0.
press_exit() {
    press_button EXIT
    expect_exit_zero
}

# Nothing may be new in the game's home, nor (for the Windows build) in its
# Wine prefix and registry.
expect_nothing_written() {
    local files
    files=$( (cd "$GAME_HOME" && find . -mindepth 1 | sort) | comm -13 "$WORK/home.before" - | head -5)
    [ -z "$files" ] || fail "the game wrote: $files"
    game_wrote_nothing_else
}

# Waits for the game to end and checks its exit status.
expect_exit_zero() {
    local status=0
    wait_for 5 "the game ending" ended
    wait "$GAME_PID" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}
ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

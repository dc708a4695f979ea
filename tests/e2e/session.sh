# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Shared by the end-to-end tests: installs the build into a scratch prefix and
# runs it on a private Xvfb screen under openbox. Source it with the build
# directory and the xwatch binary as $1 and $2.
set -euo pipefail

BUILD_DIR=$1
XWATCH=$2
WORK=$(mktemp -d)
PIDS=()
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
cleanup() {
    # Last started first, so the X server goes down after its clients.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        kill "${PIDS[i]}" 2>/dev/null || true
        wait "${PIDS[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

cmake --install "$BUILD_DIR" --prefix "$WORK/prefix" >/dev/null
GAME="$WORK/prefix/bin/nocturo"
[ -x "$GAME" ] || fail "install did not produce bin/nocturo"

exec 3<> "$WORK/displayfd" || true
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$WORK/displayfd")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

"$XWATCH" bells >"$WORK/bells" &
PIDS+=($!)
for _ in $(seq 50); do grep -q ready "$WORK/bells" 2>/dev/null && break; sleep 0.1; done
bells() { grep -c '^bell' "$WORK/bells" || true; }

# Starts the game; sets GAME_PID and WIN (its visible window).
# The game gets a home of its own, so a test can see whether it writes anything.
GAME_HOME="$WORK/home"
mkdir -p "$GAME_HOME"
start_game() {
    HOME="$GAME_HOME" XDG_CONFIG_HOME="$GAME_HOME/.config" XDG_CACHE_HOME="$GAME_HOME/.cache" \
        XDG_DATA_HOME="$GAME_HOME/.local/share" XDG_STATE_HOME="$GAME_HOME/.local/state" \
        "$GAME" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    WIN=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" | head -1)
    [ -n "$WIN" ] || fail "no window"
    sleep 0.5
}

# Prints the client area's "X Y W H" of the window, in screen coordinates.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Presses keys as the player would, on the game's focused window.
keys() {
    xdotool windowactivate --sync "$WIN" 2>/dev/null || true
    xdotool key "$@"
}

# Nothing may be left in the game's home.
expect_nothing_written() {
    local files
    files=$(find "$GAME_HOME" -mindepth 1 | head -5)
    [ -z "$files" ] || fail "the game wrote: $files"
}

# Waits for the game to end and checks its exit status.
expect_exit_zero() {
    local status=0
    for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
    wait "$GAME_PID" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}

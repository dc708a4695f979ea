# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# A machine with only the game's packages, as a newcomer has it: CMake is kept
# from finding the libraries only the tests and the benchmark use. The
# README's by-hand configure must still succeed, saying in one line what it
# skips, and ./scripts/play, in a clean build directory, must build the game
# and open its window on a private X server; closing it ends with status 0.
set -euo pipefail
ROOT=$1
WORK=$(mktemp -d)
PIDS=()
fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() {
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
HIDE="-DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON"

# shellcheck disable=SC2086 # options, one word each
cmake -S "$ROOT" -B "$WORK/by-hand" -DCMAKE_BUILD_TYPE=Release $HIDE >"$WORK/configure.log" 2>&1 \
    || fail "configure without the test libraries: $(tail -5 "$WORK/configure.log")"
skipped=$(grep -c "Tests and benchmark skipped: .* not found" "$WORK/configure.log" || true)
[ "$skipped" -eq 1 ] || fail "expected one line saying the tests are skipped, found $skipped"
[ ! -e "$WORK/by-hand/tests" ] || fail "the tests were configured without their libraries"

exec 3<>"$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/displayfd" ] && break; sleep 0.1; done
[ -s "$WORK/displayfd" ] || fail "Xvfb did not start within 5 s"
DISPLAY=":$(head -1 "$WORK/displayfd")"
export DISPLAY XDG_RUNTIME_DIR="$WORK"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)

NOCTURO_BUILD_DIR="$WORK/play" NOCTURO_CMAKE_OPTIONS="$HIDE" "$ROOT/scripts/play" >"$WORK/play.log" 2>&1 &
PLAY=$!
PIDS+=("$PLAY")
# The build takes a few minutes on a busy machine; the window follows at once.
WIN=""
for _ in $(seq 1200); do
    kill -0 "$PLAY" 2>/dev/null || fail "play ended without a window: $(tail -5 "$WORK/play.log")"
    WIN=$(xdotool search --onlyvisible --pid "$PLAY" 2>/dev/null | head -1 || true)
    [ -n "$WIN" ] && break
    sleep 0.5
done
[ -n "$WIN" ] || fail "no game window within 600 s: $(tail -5 "$WORK/play.log")"
grep -qx "BUILD_TESTING:BOOL=OFF" "$WORK/play/CMakeCache.txt" || fail "play builds the tests too"

sleep 0.5
xdotool windowactivate "$WIN" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$PLAY" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PLAY" 2>/dev/null && fail "the game did not end within 5 s of Alt+F4"
status=0
wait "$PLAY" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -5 "$WORK/play.log")"
echo "play output:"
sed 's/^/    /' "$WORK/play.log"
echo "fresh play: ok"

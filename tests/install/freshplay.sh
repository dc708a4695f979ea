# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# A machine with only the game's packages, as a newcomer has it: CMake is kept
# from finding the libraries only the tests and the benchmark use. The
# README's by-hand configure must still succeed, saying in one line what it
# skips, and ./scripts/play, in a clean build directory, must build the game
# and open its window in a private X session; closing it ends with status 0.
set -euo pipefail
ROOT=$1
# shellcheck source=../xsession.sh
source "$(dirname "$0")/../xsession.sh"
WORK=$XSESSION_WORK
HIDE="-DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON"

# shellcheck disable=SC2086 # options, one word each
cmake -S "$ROOT" -B "$WORK/by-hand" -DCMAKE_BUILD_TYPE=Release $HIDE >"$WORK/configure.log" 2>&1 \
    || fail "configure without the test libraries: $(tail -5 "$WORK/configure.log")"
skipped=$(grep -c "Tests and benchmark skipped: .* not found" "$WORK/configure.log" || true)
[ "$skipped" -eq 1 ] || fail "expected one line saying the tests are skipped, found $skipped"
# Only the rules' own test, which needs no library, is left.
! ctest --test-dir "$WORK/by-hand" -N | grep -q "tst_window" || fail "the tests were configured without their libraries"

xsession_start
xsession_wm
NOCTURO_BUILD_DIR="$WORK/play" NOCTURO_CMAKE_OPTIONS="$HIDE" \
    background "$WORK/play.log" "$ROOT/scripts/play"
PLAY=$BG_PID
# The build takes a few minutes on a busy machine; the window follows at once.
game_window() {
    kill -0 "$PLAY" 2>/dev/null || fail "play ended without a window: $(tail -5 "$WORK/play.log")"
    WIN=$(xdotool search --onlyvisible --pid "$PLAY" 2>/dev/null | head -1 || true)
    [ -n "$WIN" ]
}
wait_for 600 "a game window" game_window
grep -qx "BUILD_TESTING:BOOL=OFF" "$WORK/play/CMakeCache.txt" || fail "play builds the tests too"

# Alt+F4 once the window has the keyboard.
xdotool windowactivate "$WIN" 2>/dev/null || true
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; }
wait_for 10 "the game's window getting the keyboard focus" active
xdotool key --clearmodifiers alt+F4
ended() { ! kill -0 "$PLAY" 2>/dev/null; }
WAIT_PID=$PLAY wait_for 30 "the game ending after Alt+F4" ended
status=0
wait "$PLAY" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -5 "$WORK/play.log")"
echo "play output:"
sed 's/^/    /' "$WORK/play.log"
echo "fresh play: ok"

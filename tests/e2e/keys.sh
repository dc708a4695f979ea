# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The keyboard on a real X server: Enter on the focused Start button starts
# the game; in play mode, with the panel hidden, no key reaches the hidden
# buttons; with the panel shown again, Tab reaches Exit and Space leaves.
source "$(dirname "$0")/session.sh"

# Waits up to 5 s for the window to cover the screen.
wait_for_playfield() {
    for _ in $(seq 50); do
        [ "$(client_geometry "$WIN")" = "0 0 1024 768" ] && return
        sleep 0.1
    done
    fail "$1: no full-screen playing field after 5 s ($(client_geometry "$WIN"))"
}

start_game
keys Return
wait_for_playfield "Enter on Start"
sleep 0.3
read -r TX TY < <("$XWATCH" target)
[ "$TX" != none ] || fail "no target after Enter"
rung=$(bells)

for key in space Return KP_Enter Tab shift+Tab Left Right Up Down Tab space; do
    keys "$key"
    sleep 0.2
    kill -0 "$GAME_PID" 2>/dev/null || fail "$key in play mode ended the game"
    [ "$("$XWATCH" target)" = "$TX $TY" ] || fail "$key in play mode moved the target"
    [ "$(bells)" -eq "$rung" ] || fail "$key in play mode rang the bell"
done
[ "$(client_geometry "$WIN")" = "0 0 1024 768" ] || fail "keys changed the playing field"

# Bare background: the top or the middle of the screen's right or left edge,
# whichever the target (249 x 193, its label below) leaves free.
for p in "1000 20" "20 20" "1000 400" "20 400"; do
    read -r px py <<<"$p"
    if [ "$px" -lt "$TX" ] || [ "$px" -ge $((TX + 249)) ] || [ "$py" -lt "$TY" ] || [ "$py" -ge $((TY + 215)) ]; then
        break
    fi
done
xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1
sleep 0.3
[ "$("$XWATCH" count 000000 0 0 265 73)" -lt 2000 ] || fail "no panel after a double-click at $px $py"
keys Tab Tab space
expect_exit_zero
echo "keys: ok"

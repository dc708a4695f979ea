# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# A few hundred random player actions against the game in play mode: it must
# stay alive throughout, and Exit must still end it with 0.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
ACTIONS=${NOCTURO_E2E_STORM_ACTIONS:-300}
SEED=${NOCTURO_E2E_STORM_SEED:-2026}
RANDOM=$SEED
echo "storm seed $SEED, $ACTIONS actions"

start_game
press_button START
expect_full_screen "Start"
keys_pool=(space Return Escape a z F1 shift+space ctrl+a)
# Keep clear of the control panel's corner (with a margin): Exit lives there.
corner_w=$((PANEL_W + 15)) corner_h=$((PANEL_H + 15))
for ((i = 0; i < ACTIONS; i++)); do
    x=$((RANDOM % SCREEN_W)); y=$((RANDOM % SCREEN_H))
    if [ "$x" -lt "$corner_w" ] && [ "$y" -lt "$corner_h" ]; then y=$((y + 100)); fi
    button=$((RANDOM % 3 + 1))
    case $((RANDOM % 10)) in
        0 | 1 | 2 | 3) xdotool mousemove "$x" "$y" click "$button" ;;
        4 | 5) xdotool mousemove "$x" "$y" click --repeat 2 --delay 40 "$button" ;;
        6) xdotool mousemove "$x" "$y" mousedown "$button" mousemove $(((x + 37) % SCREEN_W)) "$y" mouseup "$button" ;;
        7) xdotool mousemove "$x" "$y" click --repeat 3 --delay 20 1 ;;
        8) xdotool key "${keys_pool[RANDOM % ${#keys_pool[@]}]}" ;;
        9) if read -r tx ty < <("$XWATCH" target) && [ "$tx" != none ]; then
               xdotool mousemove $((tx + 10)) $((ty + 10)) click 1
           fi ;;
    esac
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at action $i (seed $SEED)"
done
# The jump that the storm's last hit set off is the last thing still to come.
settle_hits
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died after the storm (seed $SEED)"
[ "$(client_geometry "$WIN")" = "0 0 $SCREEN_W $SCREEN_H" ] || fail "the playing field changed (seed $SEED)"
echo "bells rung: $(bells_between 0 "$MARK_LINE")"

# Bring the panel back on bare background and leave.
show_panel
press_exit
expect_nothing_written
echo "storm: ok"

# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# A few hundred random player actions against the installed game in play
# mode: it must stay alive throughout, and Exit must still end it with 0.
source "$(dirname "$0")/session.sh"
ACTIONS=${NOCTURO_E2E_STORM_ACTIONS:-300}
SEED=${NOCTURO_E2E_STORM_SEED:-2026}
RANDOM=$SEED
echo "storm seed $SEED, $ACTIONS actions"

start_game
read -r cx cy _ < <(client_geometry "$WIN")
xdotool mousemove $((cx + 76)) $((cy + 20)) click 1
sleep 0.5
keys_pool=(space Return Escape a z F1 shift+space ctrl+a)
for ((i = 0; i < ACTIONS; i++)); do
    # Keep clear of the control panel's corner: Exit lives there.
    x=$((RANDOM % 1024)); y=$((RANDOM % 768))
    if [ "$x" -lt 280 ] && [ "$y" -lt 80 ]; then y=$((y + 100)); fi
    button=$((RANDOM % 3 + 1))
    case $((RANDOM % 10)) in
        0 | 1 | 2 | 3) xdotool mousemove "$x" "$y" click "$button" ;;
        4 | 5) xdotool mousemove "$x" "$y" click --repeat 2 --delay 40 "$button" ;;
        6) xdotool mousemove "$x" "$y" mousedown "$button" mousemove $(((x + 37) % 1024)) "$y" mouseup "$button" ;;
        7) xdotool mousemove "$x" "$y" click --repeat 3 --delay 20 1 ;;
        8) xdotool key "${keys_pool[RANDOM % ${#keys_pool[@]}]}" ;;
        9) if read -r tx ty < <("$XWATCH" target) && [ "$tx" != none ]; then
               xdotool mousemove $((tx + 10)) $((ty + 10)) click 1
           fi ;;
    esac
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at action $i (seed $SEED)"
done
sleep 0.6
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died after the storm (seed $SEED)"
[ "$(client_geometry "$WIN")" = "0 0 1024 768" ] || fail "the playing field changed (seed $SEED)"
echo "bells rung: $(bells)"

# Bring the panel back on bare background and leave.
for p in "1000 20" "20 300" "1000 400" "500 600"; do
    read -r px py <<<"$p"
    read -r tx ty < <("$XWATCH" target)
    if [ "$tx" = none ] || [ "$px" -lt "$tx" ] || [ "$px" -ge $((tx + 249)) ] || [ "$py" -lt "$ty" ] || [ "$py" -ge $((ty + 215)) ]; then
        break
    fi
done
xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1
sleep 0.3
xdotool mousemove 76 52 click 1
expect_exit_zero
expect_nothing_written
echo "storm: ok"

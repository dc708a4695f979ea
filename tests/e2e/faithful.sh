#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Where the two builds once differed from the design and from each other, on
# a real X server: the window opens centred on the screen though a task bar
# takes part of it, the arrow keys move the focus between Start and Exit, and
# the guide label's box is the layout's height and as wide as its text.
source "$(dirname "$0")/session.sh"

# A task bar along the bottom: the desktop's work area leaves it out.
TASK_BAR_H=40
background "$WORK/taskbar" "$XWATCH" taskbar "$TASK_BAR_H"
work_area() { [[ "$(xprop -root _NET_WORKAREA)" == *"= 0, 0, $SCREEN_W, $((SCREEN_H - TASK_BAR_H))"* ]]; }
wait_for 10 "the work area leaving out a task bar" work_area

xdotool mousemove 5 5
start_game
work_area || fail "the work area changed under the test: $(xprop -root _NET_WORKAREA)"
outer_geometry "$WIN"
[ "$WINDOW_OUTER" = "$CENTRED_X $CENTRED_Y $FORM_W $FORM_H" ] \
    || fail "with a task bar: window at $WINDOW_OUTER, expected centred on the screen at $CENTRED_X $CENTRED_Y"
echo "centred on the screen with a task bar: $WINDOW_OUTER"
keys alt+F4
expect_exit_zero

# The focus starts on Start; each arrow moves it to the other button, round
# the end. Space then presses whichever has it.
for row in "Down:exit" "Right:exit" "Up:exit" "Left:exit" "Down Down:play" "Right Left:play"; do
    arrows=${row%:*} expected=${row#*:}
    start_game
    # shellcheck disable=SC2086 # one key a word
    keys $arrows
    keys space
    if [ "$expected" = exit ]; then
        expect_exit_zero
    else
        expect_full_screen "$arrows, then Space"
        show_panel
        press_exit
    fi
    echo "$arrows, then Space: $expected"
done

# The guide label under the target: the layout's height, whatever face stands
# in for Arial, and the width of "Click Me!", which is at most a pixel
# narrower than the layout's "Click me!" in Arial's widths.
start_game
press_button START
expect_full_screen "Start"
find_target
# Low on the screen the label runs past the bottom edge or under the exit
# hint, as the game lets it: hits move the target on until the whole box shows.
label_in_view() { [ $((TY + TARGET_H + GUIDE_H)) -le $((FIELD_Y + FIELD_H - HINT_GAP - HINT_H - TEXT_SLACK_H)) ]; }
moves=0
until label_in_view; do
    [ $((moves += 1)) -le 10 ] || fail "ten places in a row left the guide label off the screen or under the hint"
    hit $((TX + 5)) $((TY + 5))
    find_target
done
read -r bx by bw bh < <("$XWATCH" box "$GUIDE_COLOUR" "$TX" $((TY + TARGET_H)) \
    $((GUIDE_W + TEXT_SLACK_W)) $((GUIDE_H + TEXT_SLACK_H)))
echo "guide label's box: $bw x $bh at $bx $by"
[ "$bh" -eq "$GUIDE_H" ] || fail "the guide label's box is $bh rows high, the layout's $GUIDE_H"
if [ "$bw" -lt $((GUIDE_W - 1)) ] || [ "$bw" -gt "$GUIDE_W" ]; then
    fail "the guide label's box is $bw wide, expected $((GUIDE_W - 1)) or $GUIDE_W"
fi
show_panel
press_exit
expect_nothing_written
echo "faithful: ok"

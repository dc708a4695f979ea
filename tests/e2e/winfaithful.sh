#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The Windows build where only Windows can show it, under Wine: its icons as
# the window manager gets them, the guide label in the system's desktop
# colour, play mode following a change of the screen's size, and the same
# window, Japanese text and all, in a prefix set up for no Japanese and in a
# Japanese one.
source "$(dirname "$0")/session.sh"
[[ "$GAME" == *.exe ]] || fail "this test drives the Windows build: NOCTURO_E2E_GAME names no .exe"
RESOURCES="$E2E_DIR/../../resources"
DISPLAY_MODE="$(dirname "$GAME")/displaymode.exe"
[ -f "$DISPLAY_MODE" ] || fail "no displaymode.exe beside the game (the Windows build makes it with its tests)"

# Prints "WIDTHxHEIGHT X Y" of the window's client area.
client_box() { read -r x y w h < <(client_geometry "$1") && echo "${w}x$h $x $y"; }

# --- The icons: each size the window hands over is the committed picture,
# and the small one is a white arrow inside a one-pixel black edge.
xdotool mousemove 5 5
start_game
xprop -id "$WIN" -notype 32c _NET_WM_ICON >"$WORK/icons"
python3 - "$WORK/icons" "$RESOURCES" <<'EOF' || fail "the window's icons"
import struct, sys, zlib

def picture(path):
    """An indexed PNG as draw.py writes it: rows of (r, g, b), None where clear."""
    data, pos, idat = open(path, "rb").read(), 8, b""
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, size, 3)]
        elif kind == b"tRNS":
            clear = {i for i, alpha in enumerate(body) if alpha == 0}
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    return [[None if raw[y * (width + 1) + 1 + x] in clear else palette[raw[y * (width + 1) + 1 + x]]
             for x in range(width)] for y in range(height)]

numbers = [int(n) for n in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
shown = {}
while numbers:
    width, height, numbers = numbers[0], numbers[1], numbers[2:]
    argb, numbers = numbers[:width * height], numbers[width * height:]
    shown[width] = [[None if p >> 24 == 0 else ((p >> 16) & 255, (p >> 8) & 255, p & 255)
                     for p in argb[y * width:(y + 1) * width]] for y in range(height)]
problems = []
for size, name in ((16, "nocturo-16.png"), (32, "nocturo.png")):
    if size not in shown:
        problems.append("no %d-pixel icon (sizes: %s)" % (size, sorted(shown)))
    elif shown[size] != picture("%s/%s" % (sys.argv[2], name)):
        problems.append("the %d-pixel icon is not %s" % (size, name))
small, black, white = shown.get(16, []), (0, 0, 0), (255, 255, 255)
arrow = lambda x, y: 0 <= x < 16 and 0 <= y < 16 and small[y][x] in (black, white)
whites = sum(row.count(white) for row in small)
inner_black = [(x, y) for y in range(len(small)) for x in range(16)
               if small[y][x] == black and all(arrow(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
if not whites or inner_black:
    problems.append("the 16-pixel arrow is not white inside a black edge: %d white pixels, black inside at %s"
                    % (whites, inner_black))
print("\n".join(problems) or "icons: 16 and 32 pixels as drawn, the small arrow white inside its edge")
sys.exit(1 if problems else 0)
EOF
# The window as it opens in a prefix with the design's faces: the others must match it.
read -r cx cy cw ch < <(client_geometry "$WIN")
designed_look=$("$XWATCH" hash "$cx" "$cy" "$cw" "$ch")
keys alt+F4
expect_exit_zero

# --- The guide label's box in the system's desktop colour, whatever it is.
prefix_import '[HKEY_CURRENT_USER\Control Panel\Colors]
"Background"="255 0 0"
'
prefix_snapshot
GUIDE_COLOUR=ff0000
start_game
press_button START
expect_full_screen "Start with a red desktop colour"
find_target
echo "guide label in the desktop colour $GUIDE_COLOUR under the target at $TX $TY"
show_panel
press_exit
expect_nothing_written

# --- A change of the screen's size in play mode (a Wine virtual desktop,
# resized as a display setting is changed): the playing field covers the new
# screen, the hint keeps its corner, and the target moves only if it left
# the ranges PlaceTarget draws from.
WINE_DESKTOP="${SCREEN_W}x$SCREEN_H"
game_launch
# The game runs in a process of its own, started by the desktop's.
desktop_window() { DESK=$(xdotool search --name '^nocturo - Wine desktop$' 2>/dev/null | head -1) && [ -n "$DESK" ]; }
wait_for 30 "the Wine desktop window" desktop_window
game_in_desktop() { WIN=$(xdotool search --onlyvisible --class '^nocturo\.exe$' 2>/dev/null | head -1) && [ -n "$WIN" ]; }
wait_for 30 "the game's window in the desktop" game_in_desktop
wait_still "the game in the desktop"
timeout 10 xdotool windowactivate --sync "$DESK" 2>/dev/null || true
xdotool key space
covers() { [ "$(client_box "$WIN")" = "$1 $(client_box "$DESK" | cut -d' ' -f2-)" ]; }
wait_for 5 "play mode covering the $WINE_DESKTOP desktop" covers "$WINE_DESKTOP"
wait_still "play mode in the desktop"
expect_followed() {
    local size=$1 before_x=$2 before_y=$3 w=${1%x*} h=${1#*x} gx gy
    wait_for 5 "the playing field covering the screen at $size" covers "$size"
    wait_still "play mode at $size"
    read -r _ gx gy < <(client_box "$WIN")
    FIELD_X=$gx FIELD_Y=$gy FIELD_W=$w FIELD_H=$h
    hint_in_corner || fail "at $size: no exit hint in the bottom-right corner"
    find_target
    local x=$((TX - gx)) y=$((TY - gy))
    if [ "$before_x" -lt $((w - TARGET_W)) ] && [ "$before_y" -lt $((h - TARGET_H)) ]; then
        [ "$x $y" = "$before_x $before_y" ] || fail "at $size: the target moved from $before_x $before_y to $x $y"
    else
        if [ "$x" -lt 0 ] || [ "$x" -ge $((w - TARGET_W)) ] || [ "$y" -lt 0 ] || [ "$y" -ge $((h - TARGET_H)) ]; then
            fail "at $size: the target at $x $y is outside the ranges"
        fi
    fi
    echo "at $size: playing field, hint and target ($before_x $before_y -> $x $y) follow"
    TX=$x TY=$y
}
read -r size gx gy < <(client_box "$WIN")
# shellcheck disable=SC2034 # read by find_target (session.sh)
FIELD_X=$gx FIELD_Y=$gy FIELD_W=${size%x*} FIELD_H=${size#*x}
find_target
TX=$((TX - gx)) TY=$((TY - gy))
for size in 800x600 512x384 "$WINE_DESKTOP"; do
    HOME="$GAME_HOME" timeout 30 "$WINE" explorer "/desktop=nocturo,$WINE_DESKTOP" "$DISPLAY_MODE" \
        "${size%x*}" "${size#*x}" >"$WORK/displaymode.log" 2>&1 || fail "displaymode $size: $(cat "$WORK/displaymode.log")"
    expect_followed "$size" "$TX" "$TY"
done
game_cleanup
unset WINE_DESKTOP
FIELD_X=0 FIELD_Y=0 FIELD_W=$SCREEN_W FIELD_H=$SCREEN_H

# --- Fresh prefixes without the design's faces: one set up for no Japanese
# at all, and a Japanese one, which answers for the design's face with a
# fixed-pitch Gothic. The game finds a proportional Japanese face in both:
# the same window as with the design's faces, every text and line in place.
fresh_prefix() {
    game_cleanup
    export WINEPREFIX="$WORK/$1"
    HOME="$GAME_HOME" timeout 120 wineboot -i >"$WORK/wineboot-$1.log" 2>&1 \
        || fail "wineboot did not make the $1 prefix within 120 s: $(tail -3 "$WORK/wineboot-$1.log")"
    wine_settled
}
mkdir -p "$WORK/locale"
localedef -i ja_JP -f UTF-8 "$WORK/locale/ja_JP.UTF-8" >"$WORK/localedef.log" 2>&1 \
    || fail "no ja_JP.UTF-8 locale to make: $(tail -2 "$WORK/localedef.log")"
for locale in C.UTF-8 ja_JP.UTF-8; do
    export LOCPATH="$WORK/locale" LANG=$locale
    fresh_prefix "prefix-$locale"
    start_game
    read -r cx cy cw ch < <(client_geometry "$WIN")
    [ "$("$XWATCH" hash "$cx" "$cy" "$cw" "$ch")" = "$designed_look" ] \
        || fail "in a fresh $locale prefix the window differs from the one with the design's faces"
    echo "fresh $locale prefix: the same window as with the design's faces"
    keys alt+F4
    expect_exit_zero
done
unset LOCPATH LANG
echo "winfaithful: ok"

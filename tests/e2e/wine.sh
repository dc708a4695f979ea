# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR disable=SC2034 # it sets what session.sh reads
#
# The end-to-end session's steps for the Windows build, run by Wine in a
# quiet throw-away prefix. Sourced by session.sh; GAME is the nocturo.exe.
# NOCTURO_E2E_WINE names the loader if it is not wine64 on the PATH (Debian
# keeps it in /usr/lib/wine).

WINE=${NOCTURO_E2E_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
# No Mono or Gecko installers, no menu entries, no debug chatter.
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The window's text in play mode: the popup window has no caption to show
# it, so it stays the name that the task bar shows.
PLAY_WM_NAME='_NET_WM_NAME(UTF8_STRING) = "Nocturo"'
# Wine 8 tells a program nothing (no WM_DISPLAYCHANGE) when another monitor
# becomes the primary one and the virtual screen keeps its size.
PRIMARY_SWITCH_SEEN="no: Wine sends no WM_DISPLAYCHANGE when only the primary monitor changes"

# The design's own faces, as the tests' Japanese Windows has them.
JAPANESE_FONTS='[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ Ｐゴシック"="IPAPGothic"
"MS PGothic"="IPAPGothic"
"MS UI Gothic"="IPAPGothic"
'

game_prepare() {
    [ -f "$GAME" ] || fail "no Windows program at $GAME"
    [ -x "$WINE" ] || fail "no Wine loader at $WINE"
    (game_exec timeout 120 wineboot -i) >"$WORK/wineboot.log" 2>&1 \
        || fail "wineboot did not make a prefix within 120 s: $(tail -3 "$WORK/wineboot.log")"
    prefix_import "$JAPANESE_FONTS"
    [[ "$(hkcu)" == *'"MS UI Gothic"="IPAPGothic"'* ]] || fail "the font replacements are not in the prefix"
    # The guide label's box is in the system's desktop colour: this prefix's.
    local desktop
    desktop=$(awk -F'"' '/^\[/ { colours = /^\[Control Panel\\\\Colors\]/ }
                         colours && $2 == "Background" { print $4 }' "$WINEPREFIX/user.reg")
    [ -n "$desktop" ] || fail "no desktop colour in the prefix"
    # shellcheck disable=SC2034,SC2086 # read by session.sh; three numbers
    GUIDE_COLOUR=$(printf '%02x%02x%02x' $desktop)
    prefix_snapshot
}

# prefix_import TEXT: merges registry keys and values, written as regedit
# exports them, into the prefix. The file must be UTF-16 with a byte-order
# mark: regedit reads a REGEDIT4 file in the ANSI code page, which cannot hold
# a Japanese name.
prefix_import() {
    printf '\xff\xfe' >"$WORK/import.reg"
    printf 'Windows Registry Editor Version 5.00\n\n%s' "$1" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE >>"$WORK/import.reg"
    (game_exec timeout 60 "$WINE" regedit /S "Z:${WORK//\//\\}\\import.reg") \
        || fail "regedit did not take $WORK/import.reg within 60 s"
    wine_settled
}

# What the prefix holds before the game runs: anything beyond it the game wrote.
prefix_snapshot() {
    hkcu >"$WORK/hkcu.before"
    prefix_files >"$WORK/prefix.before"
}

# With WINE_DESKTOP (WIDTHxHEIGHT) set, the game runs in a Wine virtual
# desktop of that size, named "nocturo": a screen whose size a Windows
# program can change.
game_launch() {
    local desktop=()
    [ -n "${WINE_DESKTOP:-}" ] && desktop=(explorer "/desktop=nocturo,$WINE_DESKTOP")
    (game_exec "$WINE" "${desktop[@]}" "$GAME") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# Ends whatever still runs in the prefix, before the X server goes.
game_cleanup() {
    [ -d "$WINEPREFIX" ] || return 0
    timeout 10 wineserver -k 2>/dev/null || true
    timeout 10 wineserver -w 2>/dev/null || true
}

# The X window is the client area inside the frame Wine itself gives the
# window (left, right, top, bottom), and openbox's frame lies around that,
# outside the size the program set. Wine's frame is Wine's to choose: 4 4 23 4
# in Wine 8, a taller title bar in Wine 10. The probe asks Wine, once.
outer_frame() {
    if [ -z "${WIN32_FRAME:-}" ]; then
        local probe status=0
        probe="$(dirname "$GAME")/wintexts.exe"
        [ -f "$probe" ] || fail "no wintexts.exe beside $GAME: build the Windows target wintexts"
        WIN32_FRAME=$(HOME="$GAME_HOME" timeout 60 "$WINE" "$probe" --frame) || status=$?
        if [ "$status" -ne 0 ] || ! [[ "$WIN32_FRAME" =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]]; then
            fail "Wine's frame of the window: the probe said '$WIN32_FRAME' (status $status)"
        fi
        echo "Wine's own frame of the window: $WIN32_FRAME" >&2
    fi
    echo "$WIN32_FRAME"
}

# The registry reaches user.reg once the prefix's server has ended.
wine_settled() {
    timeout 30 wineserver -w || fail "the Wine server did not end within 30 s"
}

# HKCU as saved, without what Wine stamps on every save (times, not contents).
hkcu() { sed '/^#time=/d; s/^\(\[.*\]\) [0-9]*$/\1/' "$WINEPREFIX/user.reg"; }
prefix_files() { (cd "$WINEPREFIX" && find . | sort); }

game_wrote_nothing_else() {
    local keys files
    wine_settled
    keys=$(hkcu | diff "$WORK/hkcu.before" - | head -10) || true
    [ -z "$keys" ] || fail "the game changed HKCU: $keys"
    files=$(prefix_files | comm -13 "$WORK/prefix.before" - | head -5)
    [ -z "$files" ] || fail "the game wrote into its Wine prefix: $files"
}

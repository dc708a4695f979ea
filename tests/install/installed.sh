# shellcheck shell=bash
# A && B || fail is the checks' idiom: it fails when either A or B is false.
# shellcheck disable=SC2015
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The installed tree and the command line, as a user meets them: desktop
# entry, metainfo, icons, --help and --version, a wrong option, no display.
#   installed.sh BUILD_DIR VERSION
# shellcheck source=installtree.sh
source "$(dirname "$0")/installtree.sh"
VERSION=$2
ID=io.github.nocturo.Nocturo
desktop-file-validate "$WORK/p/share/applications/$ID.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$WORK/p/share/metainfo/$ID.metainfo.xml" || fail "metainfo"
for size in 16 32 48 64 128 256; do
    f="$WORK/p/share/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ -f "$f" ] || fail "no $size px icon"
    file "$f" | grep -q "$size x $size" || fail "$f is not $size px"
done
[ -f "$WORK/p/share/icons/hicolor/scalable/apps/$ID.svg" ] || fail "no scalable icon"
[ -f "$WORK/p/share/man/man6/nocturo.6.gz" ] || fail "no manual page"

GAME="$WORK/p/bin/nocturo"
# None of these needs a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" --version)" = "Nocturo $VERSION" ] || fail "--version"
env -u DISPLAY "$GAME" --help | grep -q -- "--version" || fail "--help"
status=0; env -u DISPLAY "$GAME" --frobnicate 2>"$WORK/err" >/dev/null || status=$?
[ "$status" -eq 2 ] && grep -q "Unknown option 'frobnicate'" "$WORK/err" || fail "unknown option: $status"
status=0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "no display" "$WORK/err" \
    || fail "no DISPLAY: status $status, $(cat "$WORK/err")"
# A display nobody serves: no socket of that number, in the file system or
# in the abstract namespace, which chroots on the same machine share.
free=97
while [ -e "/tmp/.X11-unix/X$free" ] || grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix; do free=$((free + 1)); done
status=0; env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$free" "$GAME" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "cannot open display ':$free'" "$WORK/err" \
    || fail "unreachable display: status $status, $(cat "$WORK/err")"
echo "installed: ok"

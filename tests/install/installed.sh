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
# The release's own appstreamcli, pedantic hints shown: a store reads the
# metainfo with whatever version it has.
METAINFO="$WORK/p/share/metainfo/$ID.metainfo.xml"
appstreamcli validate --pedantic --no-net "$METAINFO" || fail "metainfo"
# Without the network it cannot see the screenshots: they must be the tree's
# pictures, at the tag of the release the metainfo names first, which is
# this version.
first_release=$(grep -m1 -o '<release version="[^"]*"' "$METAINFO" | cut -d'"' -f2)
[ "$first_release" = "$VERSION" ] || fail "the metainfo's newest release is '$first_release', not $VERSION"
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
shots=$(grep -o 'https://[^<]*\.png' "$METAINFO") || fail "no screenshots in the metainfo"
while read -r url; do
    [[ "$url" == */v$VERSION/* ]] || fail "screenshot $url is not the v$VERSION tag's"
    [ -f "$SOURCE_DIR/${url##*/v"$VERSION"/}" ] || fail "screenshot $url is not in the tree"
done <<<"$shots"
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
# A display no X server can hold, whatever runs on this machine: a local
# display number may be taken by another session (X servers listen on TCP
# only when told to, and none of the tests' does).
UNREACHABLE=127.0.0.1:59000
status=0; env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$UNREACHABLE "$GAME" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "cannot open display '$UNREACHABLE'" "$WORK/err" \
    || fail "unreachable display: status $status, $(cat "$WORK/err")"
echo "installed: ok"

# shellcheck shell=bash
# A && B || fail is the checks' idiom: it fails when either A or B is false.
# shellcheck disable=SC2015
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The source package as a distribution takes it: made by dpkg-buildpackage -S,
# built by pbuilder in a clean Debian 12 chroot that holds only its build
# dependencies (the unit suites run there, without network), checked by
# lintian --pedantic, then installed in a fresh copy of that chroot, where
# `nocturo --version` and the package's autopkgtest run.
#   sourcepackage.sh SOURCE_DIR
# The base chroot is made once, from the mirrors in this machine's apt
# sources, and kept in build/pbuilder/ with the downloaded packages.
set -euo pipefail
ROOT=$1
source "$ROOT/scripts/deps.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/lintian.sh"
CHROOT_SCRIPT="$(cd "$(dirname "$0")" && pwd)/sourcepackage-chroot.sh"

CACHE=$BUILD_DIR/pbuilder
BASE=$CACHE/bookworm.tgz
WORK=$CACHE/work
VERSION=$(package_version)
ARCH=$(dpkg --print-architecture)
rm -rf "$WORK"
mkdir -p "$WORK/home" "$WORK/hooks" "$CACHE/aptcache" "$CACHE/build" "$LOG_DIR"
# Plain logs, whatever the terminal.
echo USECOLORS=no >"$WORK/pbuilderrc"

# Names a step with the time of day: the log shows how long each took.
step() { echo "$(date +%T) $*"; }
STARTED=$(date +%s)

# pbuilder COMMAND LIMIT LOG ARG...: pbuilder with this cache, its output in
# LOG, and nothing from a personal ~/.pbuilderrc.
pbuilder_run() {
    local command=$1 limit=$2 log=$3 status=0
    shift 3
    env HOME="$WORK/home" timeout "$limit" pbuilder "$command" --configfile "$WORK/pbuilderrc" \
        --buildplace "$CACHE/build" --aptcache "$CACHE/aptcache" "$@" >"$log" 2>&1 || status=$?
    [ "$status" -ne 124 ] || fail "pbuilder $command did not finish within $limit s (log: $log)"
    # pbuilder's own cleanup ends the log: the lines that say why come first.
    local why
    why=$(grep -E '^(FAIL: |E: )' "$log" | tail -3 || true)
    [ "$status" -eq 0 ] || fail "pbuilder $command failed with status $status (log: $log): ${why:-$(tail -5 "$log")}"
}

# The machine's own Debian mirrors: "URI SUITE COMPONENT" for each.
# shellcheck disable=SC2016 # the $(...) are apt's own fields, not the shell's
sources=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
          'Identifier: Packages' | sort -u)
mirror=$(awk '$2 == "bookworm" {print $1; exit}' <<<"$sources")
[ -n "$mirror" ] || fail "no Debian 12 (bookworm) mirror in this machine's apt sources: $sources"
components=$(awk '$2 == "bookworm" {print $3}' <<<"$sources" | paste -sd' ')
# The updates and security suites too, as one list pbuilder puts in the chroot.
others=$(awk '$2 ~ /^bookworm-/ {print "deb " $1 " " $2 " " $3}' <<<"$sources" | paste -sd'|')

step "Source package (dpkg-buildpackage -S)"
SRC=$WORK/nocturo-$VERSION
copy_source "$SRC"
# Making the source package runs only debian/rules clean; the build
# dependencies are the chroot's to satisfy, so they are not checked here (-d).
(cd "$SRC" && dpkg-buildpackage -S -us -uc -d) >"$LOG_DIR/debian-source.log" 2>&1 ||
    fail "dpkg-buildpackage -S: $(tail -5 "$LOG_DIR/debian-source.log")"
DSC=$WORK/nocturo_$VERSION.dsc
[ -f "$DSC" ] || fail "no $DSC"

SECONDS=0
if [ ! -s "$BASE" ]; then
    step "Creating the base chroot from $mirror ($components${others:+ | $others})"
    pbuilder_run create 1800 "$LOG_DIR/debian-chroot-create.log" --basetgz "$BASE.new" \
        --distribution bookworm --mirror "$mirror" --components "$components" --othermirror "$others"
    mv "$BASE.new" "$BASE"
    step "Base chroot made in $SECONDS s: $(du -h "$BASE" | cut -f1)"
else
    step "Base chroot kept from $(date -r "$BASE" +%F)"
fi
# The package lists in a kept chroot age: refreshed before every build, so
# that the build dependencies come from the mirror as it is today.
printf '#!/bin/sh\napt-get -q update\n' >"$WORK/hooks/D10update"
chmod +x "$WORK/hooks/D10update"

step "Building it in the clean chroot (log: $LOG_DIR/debian-chroot-build.log)"
SECONDS=0
RESULT=$WORK/result
mkdir -p "$RESULT"
BUILD_LOG=$LOG_DIR/debian-chroot-build.log
pbuilder_run build 1800 "$BUILD_LOG" --basetgz "$BASE" --buildresult "$RESULT" \
    --hookdir "$WORK/hooks" --debbuildopts "-j$(nproc)" "$DSC"
DEB=$RESULT/nocturo_${VERSION}_$ARCH.deb
CHANGES=$RESULT/nocturo_${VERSION}_$ARCH.changes
[ -f "$DEB" ] && [ -f "$CHANGES" ] || fail "the build left no $DEB and $CHANGES"
# The build must have proved the game, not only compiled it.
suites=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$BUILD_LOG" | tail -1 || true)
[[ "$suites" =~ ^100%\ tests\ passed,\ 0\ tests\ failed\ out\ of\ ([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] ||
    fail "the build ran no unit suites, or not all passed: '${suites:-no CTest summary}'"
step "Built in $SECONDS s; its unit suites: $suites; $(basename "$DEB"): $(stat -c %s "$DEB") bytes"

step "lintian --pedantic on $(basename "$CHANGES")"
lintian_clean "$CHANGES"

step "Installing it in a fresh copy of the chroot: nocturo --version, then the autopkgtest"
SECONDS=0
pbuilder_run execute 900 "$LOG_DIR/debian-chroot-install.log" --basetgz "$BASE" \
    --bindmounts "$RESULT" -- "$CHROOT_SCRIPT" "$RESULT" "$VERSION"
grep -E '^(version|autopkgtest):' "$LOG_DIR/debian-chroot-install.log"
step "Installed and tested in $SECONDS s"
echo "source package: ok ($(( $(date +%s) - STARTED )) s in all)"

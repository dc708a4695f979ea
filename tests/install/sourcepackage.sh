# shellcheck shell=bash
# A && B || fail is the checks' idiom: it fails when either A or B is false.
# shellcheck disable=SC2015
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The source package as a distribution takes it: made by dpkg-buildpackage -S,
# built by pbuilder in a clean chroot of this machine's Debian release that
# holds only its build dependencies (the unit suites run there, without
# network), checked by lintian --pedantic, then installed in a fresh copy of
# that chroot, where `nocturo --version` and the package's autopkgtest run.
# Then the same source is built the same way in a clean chroot of the other
# release the game supports, and checked there by that release's own lintian
# and appstreamcli.
#   sourcepackage.sh SOURCE_DIR
# The base chroots are made once, from the mirrors in this machine's apt
# sources, and kept in build/pbuilder/ with the downloaded packages.
set -euo pipefail
ROOT=$1
source "$ROOT/scripts/deps.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/lintian.sh"
HERE="$(cd "$(dirname "$0")" && pwd)"

# This machine's release, and the other one of those the game supports;
# their code names, which the mirrors use, from distro-info-data.
# shellcheck disable=SC1091 # the machine's own file
OWN_VERSION=$(. /etc/os-release && echo "${VERSION_ID:-}")
[[ " ${DEBIAN_RELEASES[*]} " == *" $OWN_VERSION "* ]] ||
    fail "this machine runs Debian '${OWN_VERSION:-?}'; the game supports Debian ${DEBIAN_RELEASES[*]}"
OTHER_VERSION=
for v in "${DEBIAN_RELEASES[@]}"; do [ "$v" = "$OWN_VERSION" ] || OTHER_VERSION=$v; done
codename() {
    awk -F, -v v="$1" '$1 == v {print $3}' /usr/share/distro-info/debian.csv
}
OWN=$(codename "$OWN_VERSION")
OTHER=$(codename "$OTHER_VERSION")
[ -n "$OWN" ] && [ -n "$OTHER" ] || fail "distro-info-data names no Debian $OWN_VERSION or $OTHER_VERSION"

CACHE=$BUILD_DIR/pbuilder
WORK=$CACHE/work
VERSION=$(package_version)
ARCH=$(dpkg --print-architecture)
rm -rf "$WORK"
mkdir -p "$WORK/home" "$WORK/hooks" "$CACHE/build" "$LOG_DIR"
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
        --buildplace "$CACHE/build" "$@" >"$log" 2>&1 || status=$?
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

# base CODENAME: makes the base chroot of that release unless it is kept,
# from the mirrors that serve this machine's release (the same archive holds
# both), and prints its file.
base() {
    local release=$1 tgz=$CACHE/$1-base.tgz mirror components others
    mirror=$(awk -v s="$OWN" '$2 == s {print $1; exit}' <<<"$sources")
    [ -n "$mirror" ] || fail "no Debian $OWN_VERSION ($OWN) mirror in this machine's apt sources: $sources"
    components=$(awk -v s="$OWN" '$2 == s {print $3}' <<<"$sources" | paste -sd' ')
    # The updates and security suites too, as one list pbuilder puts in the chroot.
    others=$(awk -v s="$OWN" -v r="$release" 'index($2, s "-") == 1 {print "deb " $1 " " r substr($2, length(s) + 1) " " $3}' \
             <<<"$sources" | paste -sd'|')
    mkdir -p "$CACHE/aptcache-$release"
    SECONDS=0
    if [ ! -s "$tgz" ]; then
        step "Creating the base chroot of $release from $mirror ($components${others:+ | $others})" >&2
        pbuilder_run create 1800 "$LOG_DIR/debian-chroot-create-$release.log" --basetgz "$tgz.new" \
            --aptcache "$CACHE/aptcache-$release" --distribution "$release" --mirror "$mirror" \
            --components "$components" --othermirror "$others"
        mv "$tgz.new" "$tgz"
        step "Base chroot of $release made in $SECONDS s: $(du -h "$tgz" | cut -f1)" >&2
    else
        step "Base chroot of $release kept from $(date -r "$tgz" +%F)" >&2
    fi
    echo "$tgz"
}

# build CODENAME: builds the source package in a clean chroot of that release
# with its unit suites, into $WORK/result-CODENAME.
build() {
    local release=$1 tgz result log deb changes suites
    tgz=$(base "$release")
    step "Building it in a clean $release chroot (log: $LOG_DIR/debian-chroot-build-$release.log)"
    SECONDS=0
    result=$WORK/result-$release
    log=$LOG_DIR/debian-chroot-build-$release.log
    mkdir -p "$result"
    pbuilder_run build 1800 "$log" --basetgz "$tgz" --aptcache "$CACHE/aptcache-$release" \
        --buildresult "$result" --hookdir "$WORK/hooks" --debbuildopts "-j$(nproc)" "$DSC"
    deb=$result/nocturo_${VERSION}_$ARCH.deb
    changes=$result/nocturo_${VERSION}_$ARCH.changes
    [ -f "$deb" ] && [ -f "$changes" ] || fail "the $release build left no $deb and $changes"
    ! grep -q 'network access is available during build' "$log" ||
        fail "the $release build had the network: $(grep -m1 '^E: ' "$log")"
    # The build must have proved the game, not only compiled it.
    suites=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
    [[ "$suites" =~ ^100%\ tests\ passed,\ 0\ tests\ failed\ out\ of\ ([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] ||
        fail "the $release build ran no unit suites, or not all passed: '${suites:-no CTest summary}'"
    step "Built on $release in $SECONDS s; its unit suites: $suites; $(basename "$deb"): $(stat -c %s "$deb") bytes"
}

step "Source package (dpkg-buildpackage -S)"
SRC=$WORK/nocturo-$VERSION
copy_source "$SRC" || fail "could not copy the source"
# Making the source package runs only debian/rules clean; the build
# dependencies are the chroot's to satisfy, so they are not checked here (-d).
(cd "$SRC" && dpkg-buildpackage -S -us -uc -d) >"$LOG_DIR/debian-source.log" 2>&1 ||
    fail "dpkg-buildpackage -S: $(tail -5 "$LOG_DIR/debian-source.log")"
DSC=$WORK/nocturo_$VERSION.dsc
[ -f "$DSC" ] || fail "no $DSC"
# What .gitignore names (node modules, build trees) is not source.
strays=$(tar -tf "$WORK/nocturo_$VERSION.tar.xz" | grep -E '/(node_modules|build|build-[^/]*|__pycache__)/' | head -3 || true)
[ -z "$strays" ] || fail "the source package holds what is no source: $strays"

# The package lists in a kept chroot age: refreshed before every build, so
# that the build dependencies come from the mirror as it is today.
printf '#!/bin/sh\napt-get -q update\n' >"$WORK/hooks/D10update"
chmod +x "$WORK/hooks/D10update"

build "$OWN"
RESULT=$WORK/result-$OWN
step "lintian --pedantic on $(basename "$RESULT/nocturo_${VERSION}_$ARCH.changes")"
lintian_clean "$RESULT/nocturo_${VERSION}_$ARCH.changes"

step "Installing it in a fresh copy of the $OWN chroot: nocturo --version, then the autopkgtest"
SECONDS=0
pbuilder_run execute 900 "$LOG_DIR/debian-chroot-install.log" --basetgz "$CACHE/$OWN-base.tgz" \
    --aptcache "$CACHE/aptcache-$OWN" --bindmounts "$RESULT" -- "$HERE/sourcepackage-chroot.sh" "$RESULT" "$VERSION"
grep -E '^(version|autopkgtest):' "$LOG_DIR/debian-chroot-install.log"
step "Installed and tested in $SECONDS s"

build "$OTHER"
RESULT=$WORK/result-$OTHER
cp "$HERE/lintian.sh" "$RESULT/"
step "$OTHER's own lintian --pedantic and appstreamcli on its build"
SECONDS=0
pbuilder_run execute 900 "$LOG_DIR/debian-chroot-check-$OTHER.log" --basetgz "$CACHE/$OTHER-base.tgz" \
    --aptcache "$CACHE/aptcache-$OTHER" --bindmounts "$RESULT" -- "$HERE/sourcepackage-check.sh" "$RESULT" "$VERSION"
grep -E '^(lintian|appstream):' "$LOG_DIR/debian-chroot-check-$OTHER.log"
step "Checked in $SECONDS s"
echo "source package: ok on $OWN and $OTHER ($(( $(date +%s) - STARTED )) s in all)"

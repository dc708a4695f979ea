#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Run by sourcepackage.sh inside a fresh copy of the clean chroot: installs
# the package built there, checks the version it reports, and runs the
# package's autopkgtest against it.
#   sourcepackage-chroot.sh RESULT_DIR VERSION
set -euo pipefail
RESULT=$1 VERSION=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive
ARCH=$(dpkg --print-architecture)

apt-get -q update
apt-get -q install -y --no-install-recommends autopkgtest "$RESULT/nocturo_${VERSION}_$ARCH.deb"
version=$(/usr/games/nocturo --version)
echo "version: $version"
[ "$version" = "Nocturo $VERSION" ] || fail "the installed game says '$version'"

status=0
autopkgtest --output-dir "$RESULT/autopkgtest" "$RESULT/nocturo_${VERSION}_$ARCH.changes" -- null || status=$?
sed 's/^/autopkgtest: /' "$RESULT/autopkgtest/summary" || true
if [ "$status" -ne 0 ]; then
    grep -h '^FAIL: ' "$RESULT"/autopkgtest/*-stderr 2>/dev/null || true
    fail "autopkgtest ended with status $status"
fi

#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Run by sourcepackage.sh inside a fresh copy of a clean chroot: that
# release's own lintian --pedantic on the package built there, and its own
# appstreamcli on the metainfo the package installs.
#   sourcepackage-check.sh RESULT_DIR VERSION
set -euo pipefail
RESULT=$1 VERSION=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive
ARCH=$(dpkg --print-architecture)
# shellcheck source=lintian.sh
source "$RESULT/lintian.sh"

apt-get -q update
apt-get -q install -y --no-install-recommends lintian appstream
lintian_clean "$RESULT/nocturo_${VERSION}_$ARCH.changes" | sed 's/^/lintian: /'
echo "lintian: $(dpkg-query -W -f='${Version}' lintian): no errors, no warnings"

TREE=$(mktemp -d)
dpkg-deb -x "$RESULT/nocturo_${VERSION}_$ARCH.deb" "$TREE"
metainfo=$TREE/usr/share/metainfo/io.github.nocturo.Nocturo.metainfo.xml
[ -f "$metainfo" ] || fail "the package holds no metainfo"
status=0
appstreamcli validate --no-net "$metainfo" | sed 's/^/appstream: /' || status=$?
[ "$status" -eq 0 ] || fail "appstreamcli $(dpkg-query -W -f='${Version}' appstream) rejects the metainfo"
echo "appstream: $(dpkg-query -W -f='${Version}' appstream): valid"

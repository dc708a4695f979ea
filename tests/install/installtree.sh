# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Shared by the install checks: installs the build directory $1 into a
# scratch prefix $WORK/p, removed again on exit.
set -euo pipefail
BUILD_DIR=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake --install "$BUILD_DIR" --prefix "$WORK/p" >/dev/null

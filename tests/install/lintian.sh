# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Shared by the package checks. lintian_clean FILE...: shows everything lintian
# says about the package files (pedantic and informational tags included) and
# fails on any error or warning, or when lintian cannot check them. The output
# is captured before it is judged: lintian's own status is non-zero when it
# finds errors, which would hide a match in a pipeline run under pipefail.
lintian_clean() {
    local report status=0
    report=$(lintian --pedantic --display-info --fail-on none --tag-display-limit 0 "$@" 2>&1) || status=$?
    printf '%s\n' "$report"
    [ "$status" -eq 0 ] || fail "lintian could not check $* (status $status)"
    if grep -E '^[EW]: ' <<<"$report" >&2; then
        fail "lintian reports errors or warnings on $*"
    fi
}

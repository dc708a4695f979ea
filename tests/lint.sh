#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Every shell script passes shellcheck (following what it sources) and every
# Python script passes pyflakes: the scripts are half of the tests' verdicts.
#   lint.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# The project's own files: git's list in a clone (new files not yet added
# included), else every file outside the build trees and installed packages.
listed() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -type f -not -path './build*' -not -path '*/node_modules/*' -not -path './.git/*' | sed 's|^\./||'
    fi
}

shell=() python=()
while IFS= read -r file; do
    [ -f "$file" ] || continue
    case $file in
        *.sh) shell+=("$file") ;;
        *.py) python+=("$file") ;;
        *) head -n1 "$file" | grep -qE '^#!.*\b(bash|sh)\b' && shell+=("$file") ;;
    esac
done < <(listed)
if [ ${#shell[@]} -eq 0 ] || [ ${#python[@]} -eq 0 ]; then
    echo "found no scripts to check" >&2
    exit 1
fi

status=0
shellcheck --external-sources --source-path=SCRIPTDIR "${shell[@]}" || status=1
pyflakes3 "${python[@]}" || status=1
echo "${#shell[@]} shell and ${#python[@]} Python scripts checked"
exit "$status"

# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The installed program carries the usual hardening: PIE, full RELRO, stack
# protector and fortified libc calls.
source "$(dirname "$0")/installtree.sh"
BIN="$WORK/p/bin/nocturo"

readelf -h "$BIN" | grep -q "Type:.*DYN" || fail "not position-independent"
readelf -d "$BIN" | grep -q "FLAGS_1.*PIE" || fail "no PIE flag"
readelf -l "$BIN" | grep -q "GNU_RELRO" || fail "no RELRO segment"
readelf -d "$BIN" | grep -qE "BIND_NOW|FLAGS.*NOW" || fail "RELRO is not full (no BIND_NOW)"
syms=$(readelf --dyn-syms -W "$BIN")
grep -q "__stack_chk_fail" <<<"$syms" || fail "no stack protector"
# The program's own printing goes through the checked variants of printf.
grep -qE "__[a-z]+printf_chk" <<<"$syms" || fail "no fortified calls (_FORTIFY_SOURCE)"
switches=$(readelf -p .GCC.command.line "$BIN" 2>/dev/null || true)
grep -q -- "-fstack-protector-strong" <<<"$switches" || fail "not built with the strong stack protector"
readelf -lW "$BIN" | grep "GNU_STACK" | grep -q "RW " || fail "executable stack"
echo "hardening: ok"

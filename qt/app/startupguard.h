// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QString>

// Turns Qt's fatal start-up errors into one line of the program's own.
//
// When Qt cannot bring up its display platform (a plugin that does not exist,
// a compositor that is not there, a broken configuration), it prints several
// lines and aborts, which leaves a core dump where cores are enabled. While a
// guard lives, a fatal message instead prints the guard's line (which says
// what to check) and ends the program with status 1. Qt's other messages are
// held back meanwhile and passed on when the guard ends, so that a failed
// start shows that one line only.
class StartupGuard
{
public:
    explicit StartupGuard(const QString &failureLine);
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;
};

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QString>
#include <QtGlobal>

// Ends the program with status 1 and one line on stderr when the system
// refuses it memory or a thread, instead of an abort or a hang. Qt only
// warns when a thread it needs does not start, carries on, and then waits for
// that thread for ever: for the session bus's, which the screen readers'
// bridge asks for while the window is built, or for the raster engine's
// helpers at the first paint. Under a tight memory limit (ulimit -v) that was
// a hang with nothing on screen; memory refused outright was an abort.
// Lives for the whole run; the start-up guard, which holds Qt's messages back
// meanwhile, asks it about each one.
class ResourceGuard
{
public:
    ResourceGuard();
    ~ResourceGuard();
    ResourceGuard(const ResourceGuard &) = delete;
    ResourceGuard &operator=(const ResourceGuard &) = delete;

    // Ends the program if Qt's message says that a thread did not start.
    static void check(const QString &message);

private:
    QtMessageHandler previousHandler_;
    void (*previousTerminate_)();
};

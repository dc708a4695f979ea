// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Maps the window again when a window manager that starts at the same moment
// as the game loses it. Started together (a session's autostart, a window
// manager restarting), openbox can take over the screen while the window is
// being mapped and leave it unmapped and unmanaged for good; Qt still
// believes it shown and never asks again, and the game would run on with
// nothing on screen. For half a minute after start-up the guard looks, at
// doubling intervals, whether the window that should show is exposed, and
// maps it again where it is not: mapping a window that is mapped already
// changes nothing, and a window manager that is up by then frames it.
// X11 only: elsewhere the compositor maps what the game shows.
class MapGuard : public QObject
{
    Q_OBJECT

public:
    explicit MapGuard(QWidget *window);

private:
    void check();

    QWidget *window_;
    QTimer timer_;
    int waitedMs_ = 0;
};

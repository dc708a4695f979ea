// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>

#include "desktopbell.h"
#include "eventsound.h"

class QWidget;

// The system's default beep, as the desktop sounds its own bell, heard once.
//
// Qt rings the X bell, and what a player hears of it depends on who handles
// the bell. GNOME's mutter takes it over: it plays its sound theme's bell
// event (or flashes, for a deaf player) under its own settings. Every other
// desktop leaves the bell to the X server, which on most of them sounds
// nothing, and Qt's Wayland backend rings no bell at all. So where no part
// of the desktop has taken the bell over, the game plays the theme's bell
// event itself, when the desktop has event sounds on, and then rings the X
// bell as an event only: whoever listens to the bell still hears of every
// hit, but an X server with a PC speaker does not sound it a second time.
// Wherever the game's own sound is not ready (no sound server, event sounds
// off, the desktop's bell), the X bell rings as it always did.
//
// The sound is prepared after the window's first paint, so that opening it
// never delays the window. While a SystemBeep lives, it is what systemBeep()
// (beep.h) sounds; the program makes one for its window at start-up.
class SystemBeep : public QObject
{
    Q_OBJECT

public:
    explicit SystemBeep(QWidget *window);
    ~SystemBeep() override;

    // The one the program made, or none (a test's window).
    static SystemBeep *live();

    void beep();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void start();
    // The game's own sound is wanted now: nothing has the bell, and event sounds are on.
    bool ownSound() const;
    void followDesktop();

    QWidget *window_;
    DesktopBell desktop_;
    EventSound sound_;
    bool started_ = false;
};

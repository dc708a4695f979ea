// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "systembeep.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
SystemBeep *liveBeep = nullptr;
}  // namespace

SystemBeep::SystemBeep(QWidget *window) : window_(window)
{
    window_->installEventFilter(this);
    connect(&desktop_, &DesktopBell::changed, this, &SystemBeep::followDesktop);
    liveBeep = this;
}

SystemBeep::~SystemBeep()
{
    // A newer SystemBeep may have taken the place since; it stays the live one.
    if (liveBeep == this)
        liveBeep = nullptr;
}

SystemBeep *SystemBeep::live()
{
    return liveBeep;
}

bool SystemBeep::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Paint) {
        // Only the first paint counts, so start() runs once.
        window_->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &SystemBeep::start);
    }
    return false;
}

void SystemBeep::start()
{
    desktop_.start();
    // Until this succeeds ownSound() is false, so a beep before the first paint goes straight to
    // the X bell.
    started_ = sound_.start();
    followDesktop();
}

bool SystemBeep::ownSound() const
{
    return started_ && !desktop_.takenOver() && desktop_.settings().eventSounds;
}

void SystemBeep::followDesktop()
{
    // Called at start and on each change from the desktop, so a sound that becomes wanted later is
    // prepared then.
    if (ownSound() && !sound_.ready())
        sound_.prepare(desktop_.settings());
}

void SystemBeep::beep()
{
    if (ownSound()) {
        if (sound_.ready()) {
            sound_.play(desktop_.settings());
            if (desktop_.ringEventOnly())
                return;
        } else {
            // Heard from the next hit on, if the server is there by then.
            sound_.prepare(desktop_.settings());
        }
    }
    // Reached when the own sound is not wanted or not ready, and also after playing it if
    // ringEventOnly() returned false.
    QApplication::beep();
}

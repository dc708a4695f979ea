// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>

#include "xsettings.h"

class QSocketNotifier;
struct xcb_connection_t;

// Whether the desktop has taken the X bell over, and what it says about
// event sounds, known at every moment without asking the X server at a hit.
//
// A desktop that turns the bell into its own sound or flash (GNOME's mutter)
// switches the XKB AudibleBell control off; every other desktop leaves it on
// and the X server alone with the bell, which on most of them sounds
// nothing. The desktop's event-sound switch and sound theme come from
// XSETTINGS. Both can change while the game runs (a window manager replaced,
// a settings dialog), so the class follows their events, XkbControlsNotify
// and a PropertyNotify or MANAGER message from the settings' owner, on an X
// connection of its own: Qt's connection keeps its own event selections.
// Where the game's platform is not X11 (Qt's Wayland backend) there is no X
// bell to take over, and the defaults stand.
class DesktopBell : public QObject
{
    Q_OBJECT

public:
    explicit DesktopBell(QObject *parent = nullptr);
    ~DesktopBell() override;
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;

    // Connects and reads the current state; the events keep it current.
    void start();

    // The XKB AudibleBell control is off: the desktop sounds the bell itself.
    bool takenOver() const { return takenOver_; }
    SoundSettings settings() const { return settings_; }

    // Rings the X bell as an event only: whoever listens to the bell hears
    // of it, but the X server sounds nothing itself. False without X.
    bool ringEventOnly();

signals:
    // takenOver() or settings() changed.
    void changed();

private:
    void readEvents();
    void watchSettingsOwner();
    void readSettings();

    xcb_connection_t *connection_ = nullptr;
    QSocketNotifier *notifier_ = nullptr;
    unsigned root_ = 0, owner_ = 0;
    unsigned selectionAtom_ = 0, settingsAtom_ = 0, managerAtom_ = 0;
    int xkbFirstEvent_ = -1;
    bool takenOver_ = false;
    SoundSettings settings_;
};

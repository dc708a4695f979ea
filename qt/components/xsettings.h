// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QByteArray>

// What the desktop says about event sounds, as XSETTINGS publishes it: the
// value of _XSETTINGS_SETTINGS on the owner of the _XSETTINGS_S<screen>
// selection (gsd-xsettings, xfsettingsd, xsettingsd). A setting the data
// leaves out, or data cut short, keeps the default that GTK and libcanberra
// take too: event sounds on, in the freedesktop theme.
struct SoundSettings {
    bool eventSounds = true;                   // Net/EnableEventSounds
    QByteArray themeName = "freedesktop";      // Net/SoundThemeName

    bool operator==(const SoundSettings &other) const
    {
        return eventSounds == other.eventSounds && themeName == other.themeName;
    }
    bool operator!=(const SoundSettings &other) const { return !(*this == other); }
};

// Reads the two settings from the property's bytes, in the byte order the
// data itself names.
SoundSettings readSoundSettings(const QByteArray &property);

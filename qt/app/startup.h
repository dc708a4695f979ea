// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the command line asks for, decided before any display is touched.
struct CommandLine {
    enum Action { Play, ShowHelp, ShowVersion, Refuse } action = Play;
    QString output;  // what to print: to stdout for help and version, stderr when refused
};
CommandLine readCommandLine(const QStringList &arguments);

// The Qt platform to force, if any. Qt 6.4 on Wayland cannot place windows,
// ring the bell or reliably hide the pointer, so where the user has not chosen
// a platform and an X server is reachable too (XWayland), the game runs on X11.
std::optional<QByteArray> preferredPlatform(const std::function<QByteArray(const char *)> &env);

// Why no window can be opened on the platform Qt is about to use, or an
// empty string when one can. Checked before QApplication exists, since Qt
// aborts with a core dump when it finds no display.
QString missingDisplay(const std::function<QByteArray(const char *)> &env);

// The line to print when Qt cannot bring up its display platform after all:
// what to check, for the platform the environment asks for.
QString displayFailure(const std::function<QByteArray(const char *)> &env);

// Why the game cannot be played on a screen of this many bits per pixel, or
// an empty string when it can. With a colour map of 256 entries Qt paints
// the whole window black.
QString unsuitableDepth(int depth);

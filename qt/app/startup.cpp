// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <xcb/xcb.h>

// Turns the command line, the environment and the screen's depth into decisions about the start,
// each handed back as a value: nothing here prints or ends the program. The environment is read
// only through the env function passed in, so a caller can supply variables of its own.
// preferredPlatform and missingDisplay have to agree: where both a Wayland and an X display are
// named and no platform is set, the first picks xcb and the second tests the X server.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Find the target with an invisible mouse pointer."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which the game does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QString program = QStringLiteral("nocturo");
    // parse() reports an error by returning false, where process() would print and exit by itself.
    // The order of the checks from here on is their precedence: a bad option beats --help, --help
    // beats --version, and both beat a stray argument, so "nocturo --help x" shows the help.
    if (!parser.parse(arguments))
        return {CommandLine::Refuse, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                                         .arg(program, parser.errorText())};
    if (parser.isSet(help))
        // Without an application object Qt cannot know the program's name.
        return {CommandLine::ShowHelp, parser.helpText().replace(QStringLiteral("<executable_name>"), program)};
    if (parser.isSet(version))
        return {CommandLine::ShowVersion, QStringLiteral("Nocturo %1\n").arg(QCoreApplication::applicationVersion())};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLine::Refuse,
                QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for more information.\n")
                    .arg(program, parser.positionalArguments().first())};
    return {};
}

std::optional<QByteArray> preferredPlatform(const std::function<QByteArray(const char *)> &env)
{
    if (!env("QT_QPA_PLATFORM").isEmpty())
        return std::nullopt;
    if (!env("WAYLAND_DISPLAY").isEmpty() && !env("DISPLAY").isEmpty())
        return QByteArray("xcb");
    return std::nullopt;
}

QString missingDisplay(const std::function<QByteArray(const char *)> &env)
{
    const QByteArray platform = env("QT_QPA_PLATFORM");
    // Tested as a prefix because the variable may carry parameters after the platform's name.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};  // offscreen, wayland, ...: Qt reports its own
    if (platform.isEmpty() && !env("WAYLAND_DISPLAY").isEmpty() && env("DISPLAY").isEmpty())
        return {};  // a Wayland-only session
    const QByteArray display = env("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("nocturo: no display to open a window on (DISPLAY is not set); "
                              "start it from a graphical desktop session.\n");
    // Only a probe, closed again at once. xcb_connect() never returns null: a failed attempt gives
    // a connection in an error state, which xcb_disconnect() still has to release.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("nocturo: cannot open display '%1'; check that the X server runs and "
                              "that DISPLAY and XAUTHORITY point to it.\n")
            .arg(QString::fromLocal8Bit(display));
    return {};
}

QString displayFailure(const std::function<QByteArray(const char *)> &env)
{
    if (const QByteArray platform = env("QT_QPA_PLATFORM"); !platform.isEmpty())
        return QStringLiteral("nocturo: cannot open a window through the display platform '%1'; check "
                              "QT_QPA_PLATFORM (unset, the desktop's own platform is used).\n")
            .arg(QString::fromLocal8Bit(platform));
    // With DISPLAY set as well, the X server's line below is the right one, since
    // preferredPlatform chooses xcb in that case.
    if (const QByteArray wayland = env("WAYLAND_DISPLAY"); !wayland.isEmpty() && env("DISPLAY").isEmpty())
        return QStringLiteral("nocturo: cannot open a window on the Wayland display '%1'; check that the "
                              "compositor runs, that WAYLAND_DISPLAY names it and that qt6-wayland is "
                              "installed, or set DISPLAY to an X server.\n")
            .arg(QString::fromLocal8Bit(wayland));
    return QStringLiteral("nocturo: cannot open a window on display '%1'; check that the X server runs and "
                          "that DISPLAY and XAUTHORITY point to it.\n")
        .arg(QString::fromLocal8Bit(env("DISPLAY")));
}

QString unsuitableDepth(int depth)
{
    // Depths of 15, 16, 24 and 30 pass; a depth of 8 gives the line with "at least 15-bit colour"
    // and "8 bits".
    constexpr int kLeastDepth = 15;
    if (depth >= kLeastDepth)
        return {};
    return QStringLiteral("nocturo: needs a display with at least %1-bit colour; this one has %2 bits.\n")
        .arg(kLeastDepth)
        .arg(depth);
}

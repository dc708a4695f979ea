// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <optional>

#include "accessibility.h"
#include "designfonts.h"
#include "main.h"
#include "startup.h"
#include "startupguard.h"
#include "systembeep.h"
#include "translations.h"
#include "resourceguard.h"
#include "mapguard.h"
#include "windowloss.h"

namespace {
// Starts the program in stages: command line, display checks, QApplication, fonts and
// translations, then the window and the event loop. The command line is settled before
// QApplication exists, so help and version need no display. main returns 0 for those two, 2 for a
// refused command line, 1 for a missing display or unsuitable depth, and otherwise the event
// loop's status.
QByteArray environment(const char *name)
{
    return qgetenv(name);
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("nocturo"));
    QApplication::setApplicationVersion(QStringLiteral(NOCTURO_VERSION));

    const CommandLine command = readCommandLine(argumentList(argc, argv));
    switch (command.action) {
    case CommandLine::ShowHelp:
    case CommandLine::ShowVersion:
        std::fprintf(stdout, "%s", qPrintable(command.output));
        return 0;
    case CommandLine::Refuse:
        std::fprintf(stderr, "%s", qPrintable(command.output));
        return 2;
    case CommandLine::Play:
        break;
    }
    // QApplication reads this variable while it is constructed, so it must be set by then.
    if (const auto platform = preferredPlatform(environment))
        qputenv("QT_QPA_PLATFORM", *platform);
    if (const QString missing = missingDisplay(environment); !missing.isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(missing));
        return 1;
    }

    // Declared before app so that it covers app's construction and, being destroyed after it, its
    // teardown too.
    const ResourceGuard resources;
    // Held in an optional so that it can be ended before main returns.
    std::optional<StartupGuard> guard(std::in_place, displayFailure(environment));
    QApplication app(argc, argv);
    if (const QString refused = unsuitableDepth(QGuiApplication::primaryScreen()->depth());
        !refused.isEmpty()) {
        guard.reset();
        std::fprintf(stderr, "%s", qPrintable(refused));
        return 1;
    }
    // The name a task bar shows, also while the playing field has no caption.
    QApplication::setApplicationDisplayName(QStringLiteral("Nocturo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.nocturo.Nocturo"));
    installFontSubstitutes();
    installAccessibleInterfaces();
    installTranslations();

    TfrmMain window;
    // Set before the window is shown, because PlaceTarget reads it.
    frmMain = &window;
    const SystemBeep sound(&window);
    window.showCentred();
    guard.reset();
    const WindowLoss loss(&window);
    const MapGuard mapped(&window);
    const int status = app.exec();
    // The window itself is destroyed only after this, as main returns.
    frmMain = nullptr;
    return status;
}

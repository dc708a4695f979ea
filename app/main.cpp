// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QApplication>
#include <QIcon>

#include "designfonts.h"
#include "main.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nocturo"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // The name a task bar shows, also while the playing field has no caption.
    QApplication::setApplicationDisplayName(QStringLiteral("Nocturo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nocturo.png")));
    installFontSubstitutes();

    frmMain = new TfrmMain;
    frmMain->showCentred();
    const int status = app.exec();
    delete frmMain;
    frmMain = nullptr;
    return status;
}

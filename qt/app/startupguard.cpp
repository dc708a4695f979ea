// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "startupguard.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "resourceguard.h"

namespace {
// Keeps Qt's messages in a list while a StartupGuard lives and replays them in order when it ends;
// a fatal one ends the program instead, and the list is then never shown. The state is at file
// scope because a Qt message handler is a plain function with no object to carry it, so only one
// guard may live at a time.
struct HeldMessage {
    QtMsgType type;
    QString file, function, category, text;
    int line;
};

QByteArray failureLine;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(failureLine.constData(), stderr);
        std::fflush(stderr);
        // Not exit(): the half-built application object must not be torn down.
        std::_Exit(1);
    }
    ResourceGuard::check(text);
    // The context's strings are copied, since its pointers need not outlive this call; null ones
    // become empty.
    held.append({type, QString::fromUtf8(context.file), QString::fromUtf8(context.function),
                 QString::fromUtf8(context.category), text, context.line});
}
}  // namespace

StartupGuard::StartupGuard(const QString &line)
{
    failureLine = line.toLocal8Bit();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

StartupGuard::~StartupGuard()
{
    // Must come before the replay: qt_message_output() calls the installed handler, and holdOrFail
    // would append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : std::as_const(held)) {
        const QByteArray file = m.file.toUtf8(), function = m.function.toUtf8(), category = m.category.toUtf8();
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), m.line,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

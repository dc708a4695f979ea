// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "resourceguard.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {
QtMessageHandler passOn = nullptr;

[[noreturn]] void refused(const char *line)
{
    std::fputs(line, stderr);
    std::fflush(stderr);
    // Not exit(): other threads may hold locks that a teardown would wait for.
    std::_Exit(1);
}

void checkThenPassOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    ResourceGuard::check(message);
    if (passOn)
        passOn(type, context, message);
}

// Memory refused where nothing catches it (Qt's own allocations included)
// ends here rather than in an abort.
[[noreturn]] void terminating()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc &) {
            refused("nocturo: cannot go on: the system refused memory; check the memory limits (ulimit -v).\n");
        } catch (...) {
        }
    }
    std::abort();
}
}  // namespace

ResourceGuard::ResourceGuard()
    : previousHandler_(qInstallMessageHandler(checkThenPassOn)), previousTerminate_(std::set_terminate(terminating))
{
    passOn = previousHandler_;
}

ResourceGuard::~ResourceGuard()
{
    std::set_terminate(previousTerminate_);
    qInstallMessageHandler(previousHandler_);
}

void ResourceGuard::check(const QString &message)
{
    static const QString threadFailed = QStringLiteral("QThread::start: Thread creation error");
    if (!message.startsWith(threadFailed))
        return;
    const QByteArray line = QStringLiteral("nocturo: cannot go on: the system refused a new thread%1; check "
                                           "the memory limits (ulimit -v).\n")
                                .arg(message.mid(threadFailed.size()))
                                .toLocal8Bit();
    refused(line.constData());
}

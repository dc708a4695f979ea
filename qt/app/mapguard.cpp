// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mapguard.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {
// The first look, and the longest wait: a window manager still not up after
// half a minute is not starting with the game.
constexpr int kFirstLookMs = 250;
constexpr int kGiveUpAfterMs = 30000;
}  // namespace

MapGuard::MapGuard(QWidget *window) : window_(window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &MapGuard::check);
    timer_.start(kFirstLookMs);
}

void MapGuard::check()
{
    waitedMs_ += timer_.interval();
    // Shown already can still be lost: a window manager that comes up later
    // takes over windows that are mapped, and may drop this one then.
    const QWindow *native = window_->windowHandle();
    const bool lost = native && !native->isExposed() && window_->isVisible() && !window_->isMinimized();
    if (lost) {
        if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_map_window(x11->connection(), xcb_window_t(window_->winId()));
            xcb_flush(x11->connection());
        }
    }
    if (waitedMs_ < kGiveUpAfterMs)
        timer_.start(timer_.interval() * 2);
}

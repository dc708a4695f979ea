// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowloss.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

WindowLoss::WindowLoss(QWidget *window) : window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLoss::~WindowLoss()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowLoss::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // A native window Qt replaced on its own has another id by now.
    if (destroyed->window != window_->internalWinId())
        return false;
    std::fputs("nocturo: the game's window was destroyed by another program; ending.\n", stderr);
    std::fflush(stderr);
    // Not a normal exit: tearing the window down would ask the X server to
    // destroy a window that no longer exists.
    std::_Exit(1);
}

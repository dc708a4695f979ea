// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "hiddenfocusguard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

HiddenFocusGuard::HiddenFocusGuard(QWidget *guarded) : QObject(guarded), guarded_(guarded)
{
    guarded->installEventFilter(this);
}

bool HiddenFocusGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The hide event comes before Qt looks for another control to focus, so
    // Qt then finds the focus already on the window and leaves it there.
    if (watched == guarded_ && event->type() == QEvent::Hide) {
        QWidget *window = guarded_->window();
        QWidget *focus = window->focusWidget();
        if (focus && focus != window && (focus == guarded_ || guarded_->isAncestorOf(focus)))
            window->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

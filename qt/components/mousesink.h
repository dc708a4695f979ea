// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QEvent>

// For widgets that must keep the mouse to themselves: accepts a press,
// release or double-click so that Qt does not hand it on to the parent.
// Returns whether the event was one of those.
inline bool takeMouseButtonEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    default:
        return false;
    }
}

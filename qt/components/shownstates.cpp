// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "shownstates.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include "mouselabel.h"

void ShownStates::install()
{
    static ShownStates *states = nullptr;
    if (!states) {
        states = new ShownStates(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(states);
    }
}

bool ShownStates::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the show event before it tells screen readers the label is
    // showing, so that news comes from the new object.
    if (event->type() == QEvent::Show && QAccessible::isActive() && qobject_cast<MouseLabel *>(watched)) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(watched))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    return false;
}

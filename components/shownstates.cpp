// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "shownstates.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Reports widgets being shown or hidden to assistive tools, while these are active, through one
// application-wide event filter. The application object must exist before the first install();
// later calls do nothing.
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
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && QAccessible::isActive()) {
        QAccessible::State changed;
        // Marks which state changed, not its new value.
        changed.invisible = true;
        QAccessibleStateChangeEvent change(watched, changed);
        QAccessible::updateAccessibility(&change);
    }
    // Lets the event go on to its widget.
    return false;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>

class QWidget;

// Keeps the keyboard away from controls that cannot be seen. When the
// guarded widget hides while it or one of its children has the keyboard
// focus, the focus goes to the widget's window: keys then reach nothing until
// the widget shows again, and Tab or a click gives its controls the focus as
// before.
//
// Qt moves the focus off a hiding widget only to the next control in the tab
// chain that can take it. With none left (the panel holds the window's only
// buttons, and the memo is disabled), the hidden button keeps the focus and
// still answers Space.
class HiddenFocusGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the widget; the guard lives as long as the widget does.
    explicit HiddenFocusGuard(QWidget *guarded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *guarded_;
};

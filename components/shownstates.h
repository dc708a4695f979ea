// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>

// Tells screen readers that a widget has become visible or invisible, each
// time it shows or hides. Qt tells them only that it is showing or not, and
// a screen reader that read the window before (Orca keeps each object's
// states from then on) goes on taking the labels hidden at start-up for
// invisible: the exit hint and the guide label would never be read in play.
// Watches every widget of the application; installed once, at start-up.
class ShownStates : public QObject
{
    Q_OBJECT

public:
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

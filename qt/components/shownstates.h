// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>

// Lets a screen reader see a label that shows after it was hidden. Qt tells
// a screen reader only that such a label is now showing, never that it has
// become visible, and Orca keeps the states it read of each object: a label
// hidden when Orca read the window (the exit hint and the guide label,
// before Start) stayed invisible to it for the rest of the run. So each
// label that shows is a new accessible object, which a screen reader reads
// afresh. Watches the application's labels; installed once, at start-up.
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

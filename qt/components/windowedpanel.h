// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QFrame>

// A flat panel that is a window of its own as far as the mouse is concerned:
// presses and double-clicks on its bare surface end there instead of reaching
// the window beneath. It paints its own background, so a change of the
// window's colour does not show through it. Hiding it takes the keyboard
// focus off its controls (see HiddenFocusGuard).
class WindowedPanel : public QFrame
{
    Q_OBJECT

public:
    explicit WindowedPanel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

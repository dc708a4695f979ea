// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QAbstractNativeEventFilter>
#include <QString>

class QWidget;

// Ends the program, with status 1 and one line on stderr, when another
// program destroys its window on the X server (xdotool windowclose,
// xkill-like tools). Qt does not notice that its window is gone and would
// keep running with nothing on screen, for ever, since closing the window is
// the only way out. Create it after the window and let it end before the
// window does: Qt destroying the window itself at exit is no loss.
class WindowLoss : public QAbstractNativeEventFilter
{
public:
    explicit WindowLoss(QWidget *window);
    ~WindowLoss() override;
    WindowLoss(const WindowLoss &) = delete;
    WindowLoss &operator=(const WindowLoss &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *window_;
};

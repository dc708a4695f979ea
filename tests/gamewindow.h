// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "designfonts.h"
#include "main.h"

// The game's window as the program opens it, with the bell counted instead of
// rung and the clock under the test's control.
struct GameWindow {
    std::unique_ptr<TfrmMain> window;
    int beeps = 0;
    QTime now = QTime(12, 0, 0, 0);

    GameWindow()
    {
        installFontSubstitutes();
        window = std::make_unique<TfrmMain>();
        frmMain = window.get();
        window->beep = [this] { ++beeps; };
        window->timeOfDay = [this] { return now; };
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    ~GameWindow() { frmMain = nullptr; }

    TfrmMain *operator->() const { return window.get(); }

    QPoint targetPos() const { return window->TPaper->pos(); }
    // A point on the target's hatched frame, clear of anything above it.
    QPoint onTarget() const { return targetPos() + QPoint(4, 4); }
};

// Mouse input through the window, as the platform delivers it: Qt finds the
// widget under the point, and a second press soon after the first becomes a
// double-click. Points are in the window's client coordinates.
inline void clickAt(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(window->windowHandle(), button, modifiers, at);
}

inline void doubleClickAt(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseDClick(window->windowHandle(), button, Qt::NoModifier, at);
}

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
};

// The press of a real mouse button, with any button and modifiers.
inline void pressOn(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(w, button, modifiers, at);
    QTest::mouseRelease(w, button, modifiers, at);
}

// A real double-click: press, release, then the double-click Qt makes of the second press.
inline void doubleClickOn(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    pressOn(w, at, button);
    QTest::mouseDClick(w, button, Qt::NoModifier, at);
}

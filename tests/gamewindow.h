// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "accessibility.h"
#include "designfonts.h"
#include "hitcycle.h"
#include "layout.h"
#include "main.h"
#include "playfield.h"

// What the tests reason with, from where the game takes it: the layout and
// the game's rules.
constexpr QSize kFormSize(layout::frmMain.bounds.width, layout::frmMain.bounds.height);
constexpr QSize kTargetSize(layout::TPaper.bounds.width, layout::TPaper.bounds.height);
constexpr QPoint kUnderTarget(0, layout::TPaper.bounds.height);  // the guide label, from the target
inline const QString kWaitingCaption = QString::fromLatin1(rules::kWaitingCaption);
inline const QString kHitCaption = QString::fromLatin1(rules::kHitCaption);

// The game's window as the program opens it, with the bell counted instead of
// rung and the clock under the test's control.
struct GameWindow {
    std::unique_ptr<TfrmMain> window;
    int beeps = 0;
    QTime now = QTime(12, 0, 0, 0);

    GameWindow()
    {
        installFontSubstitutes();
        installAccessibleInterfaces();
        window = std::make_unique<TfrmMain>();
        frmMain = window.get();
        window->beep = [this] { ++beeps; };
        window->timeOfDay = [this] { return now.msecsSinceStartOfDay(); };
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

// What a sweep of placements saw: the furthest place on each axis, and the
// first place that broke the rules, if any.
struct PlacementSweep {
    QPoint furthest{-1, -1};
    QString failure;
};

// Places the target at `count` times of day `stride` milliseconds apart.
// Every place must lie within 0..last on both axes, with the guide label
// directly below the target.
inline PlacementSweep sweepPlacements(GameWindow &game, int count, int stride, QPoint last)
{
    PlacementSweep sweep;
    for (int i = 0; i < count && sweep.failure.isEmpty(); ++i) {
        game.now = QTime(0, 0).addMSecs(i * stride);
        PlaceTarget();
        const QPoint p = game.targetPos();
        if (p.x() < 0 || p.x() > last.x() || p.y() < 0 || p.y() > last.y())
            sweep.failure = QStringLiteral("target at %1,%2, beyond 0..%3, 0..%4")
                                .arg(p.x()).arg(p.y()).arg(last.x()).arg(last.y());
        else if (game->lblGuide->pos() != p + QPoint(0, game->TPaper->height()))
            sweep.failure = QStringLiteral("label not under the target at %1,%2").arg(p.x()).arg(p.y());
        sweep.furthest = QPoint(qMax(sweep.furthest.x(), p.x()), qMax(sweep.furthest.y(), p.y()));
    }
    return sweep;
}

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

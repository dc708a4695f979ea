// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Play mode on whatever screen the test is given (see CMakeLists.txt): the
// playing field is the screen, and placements use the full ranges, or 0 on
// an axis where the screen is no larger than the target.
#include <QScreen>
#include <QTest>

#include "gamewindow.h"

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void playfieldAndRangesFollowTheScreen()
    {
        GameWindow game;
        TfrmMain *w = game.window.get();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        w->btnStartClick(w->btnStart);
        QTRY_VERIFY(w->isFullScreen());
        QCOMPARE(w->frameGeometry(), screen);
        const QPoint last(qMax(0, screen.width() - 249 - 1), qMax(0, screen.height() - 193 - 1));
        const PlacementSweep sweep = sweepPlacements(game, 3000, 4001, last);
        QVERIFY2(sweep.failure.isEmpty(), qPrintable(sweep.failure));
        const QPoint seenMax = sweep.furthest;
        // The exact upper bounds are checked above; here, that the ranges are used to their ends.
        QVERIFY2(seenMax.x() >= last.x() * 97 / 100 && seenMax.y() >= last.y() * 97 / 100,
                 qPrintable(QStringLiteral("%1,%2 of %3,%4").arg(seenMax.x()).arg(seenMax.y()).arg(last.x()).arg(last.y())));
        // The hint keeps to the bottom-right corner, even where the screen is narrower than it.
        QCOMPARE(w->lblExit->geometry().right(), screen.width() - 1);
        QCOMPARE(w->lblExit->geometry().bottom(), screen.height() - 11);
        // A hit still cycles.
        clickAt(w, game.onTarget());
        QCOMPARE(game.beeps, 1);
        QTRY_COMPARE_WITH_TIMEOUT(w->lblGuide->text(), QStringLiteral("Click Me!"), 5000);
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include "gamewindow.h"

namespace {
// Counts how often a widget is moved, and notes when it first moved by a clock.
class MoveCounter : public QObject
{
public:
    // The clock is borrowed, not owned, and must outlive the counter. Without one, moves are still
    // counted but `firstMoveAt` stays -1.
    explicit MoveCounter(QWidget *w, const QElapsedTimer *clock = nullptr) : clock_(clock)
    {
        // A QObject's destructor takes it off as an event filter, so a counter declared after its
        // GameWindow is gone before the widget is.
        w->installEventFilter(this);
    }
    // Qt sends a Move event only when the position really changes, so a placement on the very same
    // spot would not count.
    int moves = 0;
    qint64 firstMoveAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The order of the conditions matters: `moves++` has to run for each Move event, with or
        // without a clock. With `clock_` tested first, a counter without a clock would stay at 0.
        if (e->type() == QEvent::Move && moves++ == 0 && clock_)
            firstMoveAt = clock_->elapsed();
        // False passes the event on, so watching does not alter what the widget does.
        return false;
    }

private:
    const QElapsedTimer *clock_;
};
}  // namespace

// Every test builds its own GameWindow, so beeps, pending ticks and the set time do not carry over
// from one to the next.
class TestHitCycle : public QObject
{
    Q_OBJECT

private slots:
    void hitBeepsShowsHitThenJumpsAfterHalfASecond()
    {
        // The one test that waits the real half second. Load can only make
        // the jump later, so only "not before 500 ms" is asserted.
        GameWindow game;
        QElapsedTimer clock;
        MoveCounter counter(game->TPaper, &clock);
        // Started before the press, so the reading also takes in the delivery of the press and
        // cannot come out shorter than the wait since the hit.
        clock.start();
        clickAt(game.window.get(), game.onTarget());
        QCOMPARE(game.beeps, 1);
        QCOMPARE(game->lblGuide->text(), kHitCaption);
        QVERIFY(!game->lblGuide->isVisible());  // before play the label is still hidden
        // The press itself must not move the target; that is left to the tick, which needs the
        // event loop that the next line runs.
        QCOMPARE(counter.moves, 0);
        QTRY_COMPARE_WITH_TIMEOUT(counter.moves, 1, 5000);
        QVERIFY2(counter.firstMoveAt >= layout::Timer1.interval, qPrintable(QString::number(counter.firstMoveAt)));
        qInfo("the target jumped %lld ms after the hit", counter.firstMoveAt);
        QCOMPARE(game->lblGuide->text(), kWaitingCaption);
        QVERIFY(game->lblGuide->isVisible());
        QCOMPARE(game->lblGuide->pos(), game.targetPos() + kUnderTarget);
        // The tick turns its timer off. Left running, it would move the target again without a
        // hit.
        QVERIFY(!game->Timer1->enabled());
        // The memo and the panel stay where they were.
        QCOMPARE(game->MemoGuidance->pos(), QPoint(24, 96));
        QCOMPARE(game->Panel1->pos(), QPoint(0, 0));
    }

    void quickPressesRingEachTimeButMoveOnceFromTheFirst()
    {
        GameWindow game;
        MoveCounter counter(game->TPaper);
        clickAt(game.window.get(), game.onTarget());
        // Later presses, while the tick is pending, must not postpone it.
        for (int press = 2; press <= 3; ++press) {
            // qSleep blocks without running the event loop, so time runs off the pending tick but
            // the tick cannot be delivered during the sleep.
            QTest::qSleep(20);
            const int before = game->Timer1->remainingTime();
            clickAt(game.window.get(), game.onTarget());
            // A restarted timer would show here: with about 480 ms left before the press, it would
            // read about 500 after it, and `after <= before` would fail.
            const int after = game->Timer1->remainingTime();
            // Once the tick has moved the target, the wait from the first press is over and the
            // two readings no longer belong to the same wait.
            if (counter.moves == 0)
                QVERIFY2(after <= before, qPrintable(QStringLiteral("press %1: %2 ms left, then %3")
                                                         .arg(press).arg(before).arg(after)));
        }
        QCOMPARE(game.beeps, 3);
        QTRY_COMPARE_WITH_TIMEOUT(counter.moves, 1, 5000);
        // Longer than the half second, so a second tick started by a later press would have come
        // by now and raised the count to 2.
        QTest::qWait(700);
        QCOMPARE(counter.moves, 1);
    }

    void doubleClickOnTheTargetIsTwoHitsAndOneMove()
    {
        GameWindow game;
        MoveCounter counter(game->TPaper);
        // Qt delivers the second press of a double click as a double-click event, not as a press,
        // so the target has to take both kinds as hits.
        doubleClickAt(game.window.get(), game.onTarget());
        QCOMPARE(game.beeps, 2);
        QTRY_COMPARE_WITH_TIMEOUT(counter.moves, 1, 5000);
        QTest::qWait(600);
        QCOMPARE(counter.moves, 1);
    }

    void everyButtonAndModifierHits_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
        QTest::newRow("shift+ctrl left") << Qt::LeftButton
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
        QTest::newRow("alt right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void everyButtonAndModifierHits()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        GameWindow game;
        // QRect's bottomRight() is the last pixel inside the rectangle, so this also shows that
        // the target reaches to its very corner.
        clickAt(game.window.get(), game->TPaper->geometry().bottomRight(), button, modifiers);
        QCOMPARE(game.beeps, 1);
        QCOMPARE(game->lblGuide->text(), kHitCaption);
        QVERIFY(game->Timer1->enabled());
    }

    void sideButtonsAreNotHits_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("back (button 8)") << Qt::BackButton;
        QTest::newRow("forward (button 9)") << Qt::ForwardButton;
    }

    void sideButtonsAreNotHits()
    {
        QFETCH(Qt::MouseButton, button);
        GameWindow game;
        MoveCounter counter(game->TPaper);
        clickAt(game.window.get(), game.onTarget(), button);
        // The double-click event takes a path of its own and has to refuse these buttons as well.
        doubleClickAt(game.window.get(), game.onTarget(), button);
        QCOMPARE(game.beeps, 0);
        QCOMPARE(game->lblGuide->text(), QStringLiteral("Click me!"));
        QVERIFY(!game->Timer1->enabled());
        // Outlasts the half second, so a tick started unnoticed would still show as a move.
        QTest::qWait(600);
        QCOMPARE(counter.moves, 0);
    }

    void pressesOffTheTargetDoNothing()
    {
        GameWindow game;
        // The tick's handler is called directly, which places the target without a hit and without
        // the wait.
        game->Timer1Timer(game->Timer1);  // place it, so its label shows below it
        QWidget *w = game.window.get();
        const QRect target = game->TPaper->geometry();
        // One column right of bottomRight() and one row below it are the first pixels outside, so
        // a target that takes presses one pixel too far is caught.
        const QPoint outside[] = {game->lblGuide->geometry().topLeft(), target.bottomRight() + QPoint(1, 0),
                                  target.bottomRight() + QPoint(0, 1), game->MemoGuidance->geometry().center(),
                                  game->Panel1->geometry().bottomRight()};
        for (const QPoint &p : outside) {
            // Checks the test's own points: one that lay on the target would make the missing beep
            // below mean something else.
            QVERIFY(game->childAt(p) != game->TPaper);
            clickAt(w, p);
            doubleClickAt(w, p);
        }
        QCOMPARE(game.beeps, 0);
        QVERIFY(!game->Timer1->enabled());
    }

    void aLabelOverTheTargetTakesThePress()
    {
        GameWindow game;
        // The label's top is now at y 90: the point (12, 95) lies under it, while (12, 88) is two
        // rows above it and still reaches the target.
        game->lblExit->move(0, 90);
        game->lblExit->setVisible(true);
        clickAt(game.window.get(), QPoint(12, 95));
        doubleClickAt(game.window.get(), QPoint(12, 95));
        QCOMPARE(game.beeps, 0);
        clickAt(game.window.get(), QPoint(12, 88));
        QCOMPARE(game.beeps, 1);
    }

    void placementFollowsTheClockToTheMillisecondXBeforeY()
    {
        GameWindow game;
        game.now = QTime(8, 30, 15, 123);
        PlaceTarget();
        // The seed is the time in milliseconds since midnight, here 30615123 for 08:30:15.123. A
        // generator with the same seed gives the same sequence, so x must be drawn before y here
        // too.
        QRandomGenerator reference(quint32(game.now.msecsSinceStartOfDay()));
        const int x = int(reference.bounded(quint32(kFormSize.width() - kTargetSize.width())));
        const int y = int(reference.bounded(quint32(kFormSize.height() - kTargetSize.height())));
        QCOMPARE(game.targetPos(), QPoint(x, y));
        // Moved away first, so that the comparison below cannot pass just because the target
        // stayed where it was.
        game->TPaper->move(0, 0);
        PlaceTarget();
        QCOMPARE(game.targetPos(), QPoint(x, y));  // reseeded: same time, same place
        QSet<QPoint> places;
        for (int ms = 0; ms < 50; ++ms) {
            game.now = QTime(8, 30, 15, ms);
            PlaceTarget();
            places.insert(game.targetPos());
        }
        // Neighbouring milliseconds should give different places, but two seeds may draw the same
        // one, so fewer than 50 is allowed.
        QVERIFY(places.size() > 30);
    }

    void placementStaysWithinTheOuterSize_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("maximum");
        // The draw leaves out its upper limit, hence the one taken off: with 28 columns to spare,
        // x runs from 0 to 27.
        const QSize room = kFormSize - kTargetSize - QSize(1, 1);
        QTest::newRow("setup window") << kFormSize << QPoint(room.width(), room.height());
        QTest::newRow("wider") << QSize(400, kFormSize.height())
                               << QPoint(400 - kTargetSize.width() - 1, room.height());
        // One pixel to spare leaves 0 as the only possible draw.
        QTest::newRow("one pixel to spare") << QSize(250, 194) << QPoint(0, 0);
        QTest::newRow("shrunk below the target") << QSize(120, 100) << QPoint(0, 0);
    }

    void placementStaysWithinTheOuterSize()
    {
        QFETCH(QSize, outer);
        QFETCH(QPoint, maximum);
        GameWindow game;
        // Placement goes by the outer size, but resize() sets the size inside the frame, so the
        // frame's margins are taken off first.
        const QMargins m = game->windowHandle()->frameMargins();
        // With the minimum size in force, resize() would stop short of the smaller rows.
        game->setMinimumSize(0, 0);
        game->resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
        // The window system may apply the new size later; placements made before that would use
        // the old one.
        QTRY_COMPARE(game->frameGeometry().size(), outer);
        // Times 0, 7, 14 ... 2996 ms, each times 997: spread over the first 50 minutes.
        const PlacementSweep sweep = sweepPlacements(game, 429, 7 * 997, maximum);
        QVERIFY2(sweep.failure.isEmpty(), qPrintable(sweep.failure));
        // An empty `failure` alone would also pass if the range were too narrow. Reaching the
        // maximum shows that its far ends are used.
        QCOMPARE(sweep.furthest, maximum);
    }
};

// The class is declared in a .cpp, so its moc file has to be included below it, or its meta-object
// would be undefined.
QTEST_MAIN(TestHitCycle)
#include "tst_hitcycle.moc"

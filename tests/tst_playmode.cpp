// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QTest>

#include "gamewindow.h"

namespace {
// Geometry is compared exactly with this rectangle, so the tests need a screen of 1024x768.
const QRect kScreen(0, 0, 1024, 768);

// Goes into play mode as a player does. The window system may grant full screen later, so the wait
// lets callers rely on the final geometry.
void pressStart(GameWindow &game)
{
    // geometry() is in the parent's coordinates; they serve as window coordinates because Panel1
    // sits at (0, 0).
    clickAt(game.window.get(), game->btnStart->geometry().center());
    QTRY_VERIFY(game->isFullScreen());
}

// A spot of bare black background, away from the target, its label and the hint.
QPoint background(GameWindow &game)
{
    // childAt() gives null where no visible child lies. The target's place varies, so several
    // spots are tried; they are at least 340 pixels apart, so a target of 249x193 can cover only
    // one of them.
    for (QPoint p : {QPoint(1000, 20), QPoint(20, 740), QPoint(1000, 400), QPoint(20, 400)})
        if (game->childAt(p) == nullptr)
            return p;
    // Reached only when all four spots are covered; the null point is (0, 0), which has not been
    // checked.
    return QPoint();
}
}  // namespace

// Every test starts from a fresh GameWindow in setup and enters play mode itself where it needs
// it.
class TestPlayMode : public QObject
{
    Q_OBJECT

private slots:
    void startTurnsTheWindowIntoTheBlackPlayfield()
    {
        GameWindow game;
        pressStart(game);
        QCOMPARE(game->frameGeometry(), kScreen);
        QCOMPARE(game->outerWidth(), 1024);
        QCOMPARE(game->outerHeight(), 768);
        QVERIFY(game->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(game->windowTitle(), QString());
        QCOMPARE(game->color(), QColor(Qt::black));
        QVERIFY(!game->Panel1->isVisible());
        QVERIFY(!game->MemoGuidance->isVisible());
        QVERIFY(game->lblExit->isVisible());
        // QRect's right() is left + width - 1, so a hint flush with the edge of a 1024-pixel
        // screen ends at 1023.
        QCOMPARE(game->lblExit->geometry().right(), 1023);
        // The screen's bottom row is 767; the hint ends `kExitHintGap` rows above it.
        QCOMPARE(game->lblExit->geometry().bottom(), kScreen.bottom() - rules::kExitHintGap);
        QVERIFY(game->lblGuide->isVisible());
        QCOMPARE(game->lblGuide->text(), kWaitingCaption);
        QCOMPARE(game->lblGuide->pos(), game.targetPos() + kUnderTarget);
        // Start places the target itself, without going through the timer, so no tick may be
        // pending.
        QVERIFY(!game->Timer1->enabled());
    }

    void playfieldIsBlackAroundTheTargetAndItsLabels()
    {
        GameWindow game;
        pressStart(game);
        const QImage img = game->grab().toImage();
        // Widget coordinates are used as pixel coordinates below, which holds only if the picture
        // has one pixel for each.
        QCOMPARE(img.size(), kScreen.size());
        // The three rectangles are joined into one region, and only pixels outside it are required
        // to be black.
        QRegion drawn = QRegion(game->TPaper->geometry()) + game->lblGuide->geometry()
                        + game->lblExit->geometry();
        long stray = 0;
        // Looks at one pixel in nine to save time; a stray mark of 3x3 pixels or more still covers
        // a sampled one.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (!drawn.contains(QPoint(x, y)) && img.pixel(x, y) != qRgb(0, 0, 0))
                    ++stray;
        QCOMPARE(stray, 0L);
        // The target's white corner shows that something was drawn; a wholly black picture would
        // have passed the count above.
        QCOMPARE(img.pixel(game.targetPos()), qRgb(255, 255, 255));
    }

    void spaceOnTheFocusedStartButtonDoesWhatAClickDoes()
    {
        GameWindow game;
        // The key goes to whatever has the focus, which may arrive only after the window is shown,
        // so wait for it before typing.
        QTRY_COMPARE(QApplication::focusWidget(), game->btnStart);
        // Sent to the window rather than to the button, so the key has to find its way by the
        // focus, as a real one does.
        QTest::keyClick(game->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(game->isFullScreen());
        QCOMPARE(game->frameGeometry(), kScreen);
        QVERIFY(!game->Panel1->isVisible());
    }

    void pointerIsHiddenExceptOverThePanel()
    {
        GameWindow game;
        pressStart(game);
        QCOMPARE(game->cursor().shape(), Qt::BlankCursor);
        // cursor() gives the parent's cursor where a widget sets none, so what counts here is the
        // shape in effect, inherited or not.
        for (QWidget *w : {static_cast<QWidget *>(game->TPaper), static_cast<QWidget *>(game->lblGuide),
                           static_cast<QWidget *>(game->lblExit)})
            QCOMPARE(w->cursor().shape(), Qt::BlankCursor);
        // The playfield's blank cursor would be inherited here as well, unless the panel sets one
        // of its own.
        QCOMPARE(game->Panel1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(game->btnExit->cursor().shape(), Qt::ArrowCursor);
    }

    void pointerIsHiddenAfreshEachTimeItEntersThePlayfield_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("shape");
        QTest::newRow("setup") << false << int(Qt::ArrowCursor);
        QTest::newRow("play") << true << int(Qt::BlankCursor);
    }

    void pointerIsHiddenAfreshEachTimeItEntersThePlayfield()
    {
        QFETCH(bool, playing);
        QFETCH(int, shape);
        GameWindow game;
        if (playing)
            pressStart(game);
        const auto transparent = [](const QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0)
                        return false;
            // A null image skips the loops, so without this check a cursor with no picture would
            // count as invisible.
            return !image.isNull();
        };
        struct CursorChanges : QObject {
            // Passed in because a member function of a local class cannot use the test's local
            // variables. It must be set before the filter is installed: calling an empty
            // std::function throws.
            std::function<bool(const QImage &)> transparent;
            int count = 0;
            QList<int> shown;  // every shape the window passed through that shows a pointer
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() != QEvent::CursorChange)
                    return false;
                ++count;
                // The event comes after the change, so cursor() already gives the new shape. The
                // cast holds because the filter is installed only on the window.
                const QCursor cursor = static_cast<QWidget *>(watched)->cursor();
                // A bitmap cursor with no visible pixel is as good as blank, so the window may
                // pass through one on its way back to BlankCursor.
                const bool invisible = cursor.shape() == Qt::BlankCursor
                    || (cursor.shape() == Qt::BitmapCursor && transparent(cursor.pixmap().toImage()));
                if (!invisible)
                    shown << int(cursor.shape());
                return false;
            }
        } changes;
        changes.transparent = transparent;
        // Installed after Start, so the change to blank on entering play mode is not counted.
        game->installEventFilter(&changes);
        // In play mode the cursor is set anew on every entry (a platform that
        // passes on only changes then hears of it); in setup it is left alone.
        for (int entry = 1; entry <= 2; ++entry) {
            // Read before the Leave event, so a change made on leaving counts towards this entry
            // too. The second round shows that hiding is repeated, not done once.
            const int before = changes.count;
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(game.window.get(), &leave);
            const QPointF at(500, 300);
            QEnterEvent enter(at, at, at);
            QApplication::sendEvent(game.window.get(), &enter);
            // Only asks for some change, as one entry may set the cursor more than once.
            QCOMPARE(changes.count > before, playing);
            QCOMPARE(int(game->cursor().shape()), shape);
        }
        // On its way back to blank, the pointer never takes a shape that shows.
        if (playing)
            QCOMPARE(changes.shown, QList<int>());
    }

    void exitHintSitsBottomRightByItsOwnSize()
    {
        GameWindow game;
        // An unusual size, so a position worked out from a fixed size would not fit: x must come
        // out as 1024 - 370 = 654.
        game->lblExit->resize(370, 12);
        // Calls the handler itself rather than clicking; the resized hint is in place before Start
        // positions it.
        game->btnStartClick(game->btnStart);
        QTRY_VERIFY(game->isFullScreen());
        QCOMPARE(game->lblExit->pos(), QPoint(kScreen.width() - 370, kScreen.height() - 12 - rules::kExitHintGap));
    }

    void targetRangesCoverTheScreen()
    {
        GameWindow game;
        pressStart(game);
        // The furthest places leave one column and one row free.
        const QPoint last(kScreen.width() - kTargetSize.width() - 1, kScreen.height() - kTargetSize.height() - 1);
        // 4000 times, 7919 ms apart, cover almost nine hours of the day. With a 249x193 target,
        // the furthest place is (774, 574).
        const PlacementSweep sweep = sweepPlacements(game, 4000, 7919, last);
        QVERIFY2(sweep.failure.isEmpty(), qPrintable(sweep.failure));
        QCOMPARE(sweep.furthest, last);
    }

    void onlyALeftDoubleClickOnTheBackgroundShowsThePanel_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("beeps");
        for (auto [name, button] : {std::pair{"left", Qt::LeftButton}, std::pair{"right", Qt::RightButton},
                                    std::pair{"middle", Qt::MiddleButton}}) {
            // Left on the background is the one pair of the twelve that shows the panel.
            const bool left = button == Qt::LeftButton;
            QTest::addRow("%s on background", name) << "background" << button << left << 0;
            // Two beeps, as both presses of a double click hit; the target takes them, so even the
            // left button does not bring up the panel.
            QTest::addRow("%s on target", name) << "target" << button << false << 2;
            QTest::addRow("%s on guide label", name) << "guide" << button << false << 0;
            QTest::addRow("%s on exit hint", name) << "hint" << button << false << 0;
        }
    }

    void onlyALeftDoubleClickOnTheBackgroundShowsThePanel()
    {
        QFETCH(QString, where);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, panel);
        QFETCH(int, beeps);
        GameWindow game;
        pressStart(game);
        const QPoint at = where == "background" ? background(game)
                          : where == "target"   ? game.onTarget()
                          : where == "guide"    ? game->lblGuide->geometry().center()
                                                : game->lblExit->geometry().center();
        // Kept for the comparison below: a hit may start a tick, but must not move the target at
        // once.
        const QPoint target = game.targetPos();
        doubleClickAt(game.window.get(), at, button);
        QCOMPARE(game->Panel1->isVisible(), panel);
        QCOMPARE(game.beeps, beeps);
        // Nothing else changes at once.
        QCOMPARE(game.targetPos(), target);
        QCOMPARE(game->frameGeometry(), kScreen);
        QCOMPARE(game->color(), QColor(Qt::black));
        QVERIFY(!game->MemoGuidance->isVisible());
        if (panel)
            QCOMPARE(game->Panel1->pos(), QPoint(0, 0));
    }

    void startAgainHidesThePanelAndPlacesAtOnceWhileATickIsPending()
    {
        GameWindow game;
        pressStart(game);
        // Each step gets its own millisecond. The time is the seed, so two placements at the same
        // time would give the same place and look like no move.
        game.now = QTime(10, 0, 0, 1);
        clickAt(game.window.get(), game.onTarget());
        QCOMPARE(game->lblGuide->text(), kHitCaption);
        doubleClickAt(game.window.get(), background(game));
        QVERIFY(game->Panel1->isVisible());
        game.now = QTime(10, 0, 0, 2);
        clickAt(game.window.get(), game->btnStart->geometry().center());
        QVERIFY(!game->Panel1->isVisible());
        QVERIFY(!game->MemoGuidance->isVisible());
        QVERIFY(game->isFullScreen());
        QCOMPARE(game->lblGuide->text(), kWaitingCaption);
        const QPoint placedByStart = game.targetPos();
        // Start leaves the tick from the earlier hit pending; it does not cancel it.
        QVERIFY(game->Timer1->enabled());
        // The pending tick will place by this time, not by the one Start used, which lets the last
        // position check tell the two apart.
        game.now = QTime(10, 0, 0, 3);
        QTRY_VERIFY_WITH_TIMEOUT(!game->Timer1->enabled(), 5000);
        QVERIFY(game.targetPos() != placedByStart);
        // Only the one hit beeped; the double click on the background and the Start button add
        // none.
        QCOMPARE(game.beeps, 1);
    }

    void hitCycleGoesOnWhileThePanelShows()
    {
        GameWindow game;
        pressStart(game);
        doubleClickAt(game.window.get(), background(game));
        QVERIFY(game->Panel1->isVisible());
        // A known place clear of the panel, so the press reaches the target and the move can be
        // told by comparing positions.
        game->TPaper->move(500, 400);
        clickAt(game.window.get(), game.onTarget());
        QCOMPARE(game.beeps, 1);
        QTRY_VERIFY_WITH_TIMEOUT(game.targetPos() != QPoint(500, 400), 5000);
        QVERIFY(game->Panel1->isVisible());
        // Where the panel covers the target, the panel takes the press.
        game->TPaper->move(0, 0);
        // Both the target and the panel are at (0, 0) now, so this point lies on both; the count
        // stays at 1 because the panel is on top.
        clickAt(game.window.get(), QPoint(150, 60));
        QCOMPARE(game.beeps, 1);
    }

    void exitClosesTheWindow()
    {
        GameWindow game;
        pressStart(game);
        // Play mode hides the panel, so it has to be brought back before its Exit button can be
        // clicked.
        doubleClickAt(game.window.get(), background(game));
        clickAt(game.window.get(), game->btnExit->geometry().center());
        QVERIFY(!game->isVisible());
    }
};

QTEST_MAIN(TestPlayMode)
#include "tst_playmode.moc"

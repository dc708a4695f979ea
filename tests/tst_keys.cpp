// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The keyboard as the platform delivers it: every key goes to the window and
// from there to whichever control has the focus.
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

#include "gamewindow.h"

namespace {
// Shift+Tab is given as Key_Backtab, the key Qt reports for it, and the keypad's Enter is a key of
// its own, apart from Return.
constexpr QKeyCombination kSpace(Qt::Key_Space), kEnter(Qt::Key_Return),
    kKeypadEnter(Qt::KeypadModifier, Qt::Key_Enter), kTab(Qt::Key_Tab),
    kShiftTab(Qt::ShiftModifier, Qt::Key_Backtab), kDown(Qt::Key_Down), kRight(Qt::Key_Right);

void press(GameWindow &game, const QKeySequence &keys)
{
    // Sent to the native window rather than to a widget, so that the focus decides who receives
    // the keys. A sequence is typed in order, one key after another.
    QTest::keySequence(game->windowHandle(), keys);
}

// Starts play with Space on the Start button, which has the focus at first.
bool startWithSpace(GameWindow &game)
{
    // Focus arrives through the event loop after the window is shown; a Space sent too early would
    // not reach the button. False means a wait ran out, so callers must check the result.
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == game->btnStart; }))
        return false;
    press(game, QKeySequence(kSpace));
    return QTest::qWaitFor([&] { return game->isFullScreen(); });
}
}  // namespace

// The tests press keys in both modes and judge them by the focus, the click counts of the two
// buttons and the state of the window.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysInPlayModeReachNothing_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("space") << QKeySequence(kSpace);
        QTest::newRow("enter") << QKeySequence(kEnter);
        QTest::newRow("keypad enter") << QKeySequence(kKeypadEnter);
        QTest::newRow("tab") << QKeySequence(kTab);
        QTest::newRow("shift+tab") << QKeySequence(kShiftTab);
        QTest::newRow("left") << QKeySequence(Qt::Key_Left);
        QTest::newRow("right") << QKeySequence(kRight);
        QTest::newRow("up") << QKeySequence(Qt::Key_Up);
        QTest::newRow("down") << QKeySequence(kDown);
        // The longer rows first try to move the focus to a button on the hidden panel and then to
        // press it.
        QTest::newRow("tab, space") << QKeySequence(kTab, kSpace);
        QTest::newRow("tab, tab, space") << QKeySequence(kTab, kTab, kSpace);
        QTest::newRow("shift+tab, space")
            << QKeySequence(kShiftTab, kSpace);
        QTest::newRow("down, enter") << QKeySequence(kDown, kEnter);
        QTest::newRow("right, space") << QKeySequence(kRight, kSpace);
    }

    void keysInPlayModeReachNothing()
    {
        QFETCH(QKeySequence, keys);
        GameWindow game;
        QVERIFY(startWithSpace(game));
        QVERIFY(!game->Panel1->isVisible());
        // With the panel hidden, the window itself holds the focus, so neither button can be
        // pressed by a key.
        QCOMPARE(QApplication::focusWidget(), game.window.get());
        // A Start pressed again would place the target anew, away from here.
        game->TPaper->move(300, 200);
        game.now = QTime(9, 0, 0, 1);
        // The spies are set up after play has begun, so the Start press that led here is not
        // counted.
        QSignalSpy starts(game->btnStart, &QPushButton::clicked);
        QSignalSpy exits(game->btnExit, &QPushButton::clicked);

        press(game, keys);
        // Lets the event loop run briefly, so that any delayed effect of the keys shows before the
        // checks.
        QTest::qWait(20);
        QCOMPARE(starts.count(), 0);
        QCOMPARE(exits.count(), 0);
        QCOMPARE(game.targetPos(), QPoint(300, 200));
        QCOMPARE(game.beeps, 0);
        QVERIFY(!game->Timer1->enabled());
        QVERIFY(game->isVisible());
        QVERIFY(!game->Panel1->isVisible());
        QVERIFY(!game->Panel1->isAncestorOf(QApplication::focusWidget()));
    }

    void panelShownAgainTakesTabAndSpaceToExit()
    {
        GameWindow game;
        QVERIFY(startWithSpace(game));
        // Keys typed while the panel is hidden must leave no trace: once it is back, the first Tab
        // still has to land on Start and the second on Exit.
        press(game, QKeySequence(kSpace, kTab));
        doubleClickAt(game.window.get(), QPoint(1000, 20));
        QVERIFY(game->Panel1->isVisible());
        press(game, QKeySequence(kTab));
        QCOMPARE(QApplication::focusWidget(), game->btnStart);
        press(game, QKeySequence(kTab));
        QCOMPARE(QApplication::focusWidget(), game->btnExit);
        press(game, QKeySequence(kSpace));
        QVERIFY(!game->isVisible());
    }

    void aClickOnTheShownPanelStillReachesItsButtons()
    {
        GameWindow game;
        QVERIFY(startWithSpace(game));
        doubleClickAt(game.window.get(), QPoint(1000, 20));
        // Start was already clicked once by startWithSpace, so the spy begins here and expects
        // exactly one more click.
        QSignalSpy starts(game->btnStart, &QPushButton::clicked);
        clickAt(game.window.get(), game->btnStart->geometry().center());
        QCOMPARE(starts.count(), 1);
        QVERIFY(!game->Panel1->isVisible());
        // Hiding the panel again must hand the focus back to the window, or later keys could reach
        // a hidden button.
        QCOMPARE(QApplication::focusWidget(), game.window.get());
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("exits");
        QTest::newRow("enter at start") << QKeySequence(kEnter) << false;
        QTest::newRow("keypad enter at start") << QKeySequence(kKeypadEnter) << false;
        QTest::newRow("tab, enter") << QKeySequence(kTab, kEnter) << true;
        QTest::newRow("tab, keypad enter")
            << QKeySequence(kTab, kKeypadEnter) << true;
        // Shift+Tab undoes the Tab, so Enter acts on Start again and nothing exits.
        QTest::newRow("tab, shift+tab, enter")
            << QKeySequence(kTab, kShiftTab, kEnter) << false;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, exits);
        GameWindow game;
        // The rows count their Tabs from Start, so the keys must wait until it has the focus.
        QTRY_COMPARE(QApplication::focusWidget(), game->btnStart);
        QSignalSpy starts(game->btnStart, &QPushButton::clicked);
        QSignalSpy leaves(game->btnExit, &QPushButton::clicked);
        press(game, keys);
        // One button is clicked once and the other not at all, so a key that pressed both, or
        // pressed one twice, fails.
        QCOMPARE(starts.count(), exits ? 0 : 1);
        QCOMPARE(leaves.count(), exits ? 1 : 0);
        if (exits) {
            QVERIFY(!game->isVisible());
        } else {
            // Going full screen may take a few turns of the event loop, so it is polled, unlike
            // the closing above.
            QTRY_VERIFY(game->isFullScreen());
            QVERIFY(!game->Panel1->isVisible());
        }
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"

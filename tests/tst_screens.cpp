// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Play mode on whatever screen the test is given (see CMakeLists.txt): the
// playing field is the screen, and placements use the full ranges, or 0 on
// an axis where the screen is no larger than the target.
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformnativeinterface.h>

#include "gamewindow.h"

namespace {
// The offscreen platform's screens, read and replaced as a display server
// would change them (a monitor swapped, a laptop undocked).
QJsonObject screenConfiguration()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using Get = QJsonObject (*)(QPlatformNativeInterface *);
    return reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"))(native);
}

void setScreenConfiguration(const QJsonObject &configuration)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using Set = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"))(configuration, native);
}

// Resizes the first screen to the given device pixels.
void resizeScreen(QSize size)
{
    QJsonObject configuration = screenConfiguration();
    QJsonArray screens = configuration[QStringLiteral("screens")].toArray();
    QJsonObject first = screens[0].toObject();
    first[QStringLiteral("width")] = size.width();
    first[QStringLiteral("height")] = size.height();
    screens[0] = first;
    configuration[QStringLiteral("screens")] = screens;
    // The platform reports the change as a window system event, as a real one
    // would: QScreen learns of it in the event loop.
    setScreenConfiguration(configuration);
}
}  // namespace

class TestScreens : public QObject
{
    Q_OBJECT

    QJsonObject original_;

private slots:
    void initTestCase() { original_ = screenConfiguration(); }
    void cleanup() { setScreenConfiguration(original_); }

    void setupWindowKeepsItsCornerOnTheScreen()
    {
        GameWindow game;
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const QRect frame = game->frameGeometry();
        QCOMPARE(frame.size(), kFormSize);
        QVERIFY2(area.contains(frame.topLeft()), qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
        // Centred on each axis where it fits; at the area's edge where it does not.
        if (frame.width() <= screen->geometry().width())
            QVERIFY(qAbs(frame.left() - (screen->geometry().right() - frame.right())) <= 1);
        else
            QCOMPARE(frame.left(), area.left());
        if (frame.height() <= screen->geometry().height())
            QVERIFY(qAbs(frame.top() - (screen->geometry().bottom() - frame.bottom())) <= 1);
        else
            QCOMPARE(frame.top(), area.top());
    }

    void playModeFollowsAScreenChange_data()
    {
        QTest::addColumn<QSizeF>("scale");
        QTest::addColumn<bool>("targetAtFarEnd");
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("shrunk, target cut off") << QSizeF(0.75, 0.75) << true << false;
        QTest::newRow("shrunk, target still inside") << QSizeF(0.75, 0.75) << false << false;
        QTest::newRow("shrunk with the panel shown") << QSizeF(0.75, 0.75) << true << true;
        QTest::newRow("grown") << QSizeF(1.25, 1.5) << true << false;
        QTest::newRow("narrower only") << QSizeF(0.5, 1.0) << true << false;
    }

    void playModeFollowsAScreenChange()
    {
        QFETCH(QSizeF, scale);
        QFETCH(bool, targetAtFarEnd);
        QFETCH(bool, panelShown);
        GameWindow game;
        TfrmMain *w = game.window.get();
        w->btnStartClick(w->btnStart);
        QTRY_VERIFY(w->isFullScreen());
        const QRect before = QGuiApplication::primaryScreen()->geometry();
        // A hit, so that a tick is pending while the screen changes.
        clickAt(w, game.onTarget());
        QVERIFY(w->Timer1->enabled());
        const int pending = w->Timer1->remainingTime();
        const QPoint far(qMax(0, before.width() - kTargetSize.width() - 1), qMax(0, before.height() - kTargetSize.height() - 1));
        const QPoint placed = targetAtFarEnd ? far : QPoint(0, 0);
        w->TPaper->move(placed);
        w->lblGuide->move(placed + kUnderTarget);
        if (panelShown)
            w->FormDblClick(w);
        QCOMPARE(w->Panel1->isVisible(), panelShown);

        const QSize device = QGuiApplication::primaryScreen()->handle()->geometry().size();
        resizeScreen(QSize(qRound(device.width() * scale.width()), qRound(device.height() * scale.height())));
        QTRY_VERIFY(QGuiApplication::primaryScreen()->geometry() != before);
        const QRect after = QGuiApplication::primaryScreen()->geometry();

        QTRY_COMPARE(w->frameGeometry(), after);
        QVERIFY(w->isFullScreen());
        QCOMPARE(w->lblExit->geometry().right(), after.width() - 1);
        QCOMPARE(w->lblExit->geometry().bottom(), after.height() - 1 - rules::kExitHintGap);
        const QPoint last(qMax(0, after.width() - kTargetSize.width() - 1), qMax(0, after.height() - kTargetSize.height() - 1));
        const QPoint p = game.targetPos();
        QVERIFY(p.x() >= 0 && p.x() <= last.x() && p.y() >= 0 && p.y() <= last.y());
        if (placed.x() <= last.x() && placed.y() <= last.y())
            QCOMPARE(p, placed);  // still inside: left where it was
        QCOMPARE(w->lblGuide->pos(), p + kUnderTarget);
        QCOMPARE(w->Panel1->isVisible(), panelShown);
        QVERIFY(!w->MemoGuidance->isVisible());
        // The pending tick is neither dropped nor postponed.
        QVERIFY(w->Timer1->enabled());
        QVERIFY(w->Timer1->remainingTime() <= pending);
    }

    void theSetupWindowStaysPutWhenTheScreenChanges()
    {
        GameWindow game;
        const QRect frame = game->frameGeometry();
        const QSize device = QGuiApplication::primaryScreen()->handle()->geometry().size();
        const QRect before = QGuiApplication::primaryScreen()->geometry();
        resizeScreen(device * 2);
        QTRY_VERIFY(QGuiApplication::primaryScreen()->geometry() != before);
        QTest::qWait(50);
        QCOMPARE(game->frameGeometry(), frame);
        QVERIFY(game->MemoGuidance->isVisible());
        QCOMPARE(game.targetPos(), QPoint(8, 80));
    }

    void playfieldAndRangesFollowTheScreen()
    {
        GameWindow game;
        TfrmMain *w = game.window.get();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        w->btnStartClick(w->btnStart);
        QTRY_VERIFY(w->isFullScreen());
        QCOMPARE(w->frameGeometry(), screen);
        const QPoint last(qMax(0, screen.width() - kTargetSize.width() - 1), qMax(0, screen.height() - kTargetSize.height() - 1));
        const PlacementSweep sweep = sweepPlacements(game, 3000, 4001, last);
        QVERIFY2(sweep.failure.isEmpty(), qPrintable(sweep.failure));
        const QPoint seenMax = sweep.furthest;
        // The exact upper bounds are checked above; here, that the ranges are used to their ends.
        QVERIFY2(seenMax.x() >= last.x() * 97 / 100 && seenMax.y() >= last.y() * 97 / 100,
                 qPrintable(QStringLiteral("%1,%2 of %3,%4").arg(seenMax.x()).arg(seenMax.y()).arg(last.x()).arg(last.y())));
        // The hint keeps to the bottom-right corner, even where the screen is narrower than it.
        QCOMPARE(w->lblExit->geometry().right(), screen.width() - 1);
        QCOMPARE(w->lblExit->geometry().bottom(), screen.height() - 1 - rules::kExitHintGap);
        // A hit still cycles.
        clickAt(w, game.onTarget());
        QCOMPARE(game.beeps, 1);
        QTRY_COMPARE_WITH_TIMEOUT(w->lblGuide->text(), kWaitingCaption, 5000);
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

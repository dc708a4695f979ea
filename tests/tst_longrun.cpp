// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// A thousand hit cycles in play mode must leave nothing behind: no new
// objects and no growth of resident memory once the first cycles are done.
#include <QFile>
#include <QTest>

#include "gamewindow.h"

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
}  // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

private slots:
    void thousandHitCyclesLeaveNothingBehind()
    {
        GameWindow game;
        TfrmMain *w = game.window.get();
        clickAt(w, w->btnStart->geometry().center());
        QTRY_VERIFY(w->isFullScreen());
        // Ticks are delivered by the test, so the cycles take no real half seconds.
        w->Timer1->setInterval(1 << 30);
        int ms = 0;
        auto cycle = [&] {
            game.now = QTime(0, 0).addMSecs(ms += 997);
            clickAt(w, game.onTarget());
            w->repaint();
            w->Timer1->OnTimer();
            w->repaint();
        };
        for (int i = 0; i < 100; ++i)
            cycle();
        const int objects = int(w->findChildren<QObject *>().size());
        const int widgets = int(QApplication::allWidgets().size());
        const long before = residentKb();
        for (int i = 0; i < 1000; ++i)
            cycle();
        const long after = residentKb();
        QCOMPARE(game.beeps, 1100);
        QCOMPARE(int(w->findChildren<QObject *>().size()), objects);
        QCOMPARE(int(QApplication::allWidgets().size()), widgets);
        qInfo("resident memory: %ld kB before, %ld kB after 1000 cycles (%+ld kB)", before, after, after - before);
        QVERIFY(before > 0);
#ifdef __SANITIZE_ADDRESS__
        // AddressSanitizer holds freed memory in quarantine, so resident memory
        // grows with any churn there; LeakSanitizer answers for leaks instead.
        QSKIP("resident memory is not meaningful under AddressSanitizer");
#endif
        QVERIFY2(after - before < 512, "resident memory grew by half a megabyte or more");
    }
};

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QTest>

#include "gamewindow.h"

// On a screen of device pixel ratio 2 the whole layout scales together and
// the pictures come from their double-size drawings, not from stretching.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void layoutScalesTogether()
    {
        GameWindow game;
        QCOMPARE(game->devicePixelRatio(), 2.0);
        QCOMPARE(game->frameGeometry().size(), kFormSize);
        const QImage img = game->grab().toImage();
        QCOMPARE(img.size(), kFormSize * 2);
        // The target's 3-pixel outline is 6 device pixels wide.
        const QRgb white = qRgb(255, 255, 255);
        for (int x = 16; x < 22; ++x)
            QCOMPARE(img.pixel(x, 300), white);
        QVERIFY(img.pixel(15, 300) != white);
    }

    void picturesUseTheirDoubleSizeDrawings_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("strip");
        QTest::newRow("start") << "btnStart" << ":/start@2x.png";
        QTest::newRow("exit") << "btnExit" << ":/exit@2x.png";
    }

    void picturesUseTheirDoubleSizeDrawings()
    {
        QFETCH(QString, button);
        QFETCH(QString, strip);
        GameWindow game;
        auto *b = game->findChild<QPushButton *>(button);
        const QImage sharp = QImage(strip).convertToFormat(QImage::Format_ARGB32);
        const QImage normal = b->icon().pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            b->icon().pixmap(QSize(16, 16), 2.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(normal.size(), QSize(32, 32));
        QCOMPARE(normal, sharp.copy(0, 0, 32, 32));
        QCOMPARE(disabled, sharp.copy(32, 0, 32, 32));
        const QImage icon = game->windowIcon().pixmap(QSize(32, 32), 2.0).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QTest>

#include "gamewindow.h"

// On a high-density screen the whole layout scales together and the pictures
// show in the screen's own resolution, from the drawing made for it (or, for
// a ratio between two drawings, from the larger one made smaller), never
// stretched from a smaller one. The screen says how dense it is as an X
// screen does, by its dots per inch (Xft.dpi); NOCTURO_SCREEN_RATIO is the
// ratio that makes.
class TestHiDpi : public QObject
{
    Q_OBJECT

    qreal ratio_ = qEnvironmentVariable("NOCTURO_SCREEN_RATIO").toDouble();
    int whole_ = qRound(ratio_);
    bool drawnForRatio_ = qFuzzyCompare(ratio_, qreal(whole_));

    // The picture for this screen at full device size: the drawing for the
    // ratio, or the next larger drawing reduced to the device size.
    QImage expected(const QString &strip, int index) const
    {
        const int scale = int(std::ceil(ratio_));
        const QString file = scale == 1 ? strip : QString(strip).replace(".png", QStringLiteral("@%1x.png").arg(scale));
        const QImage drawing = QImage(file).convertToFormat(QImage::Format_ARGB32);
        const int side = drawing.height();
        const QImage part = drawing.copy(index * side, 0, side, side);
        const int device = qRound(16 * ratio_);
        if (part.size() == QSize(device, device))
            return part;
        return part.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    }

    // Whether `picture` shows in `shot` somewhere, its opaque pixels within
    // `tolerance` in every channel.
    static bool showsIn(const QImage &shot, const QImage &picture, int tolerance)
    {
        const auto close = [tolerance](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
                   qAbs(qBlue(a) - qBlue(b)) <= tolerance;
        };
        for (int y0 = 0; y0 + picture.height() <= shot.height(); ++y0) {
            for (int x0 = 0; x0 + picture.width() <= shot.width(); ++x0) {
                bool all = true;
                for (int y = 0; all && y < picture.height(); ++y) {
                    for (int x = 0; all && x < picture.width(); ++x) {
                        const QRgb p = picture.pixel(x, y);
                        all = qAlpha(p) < 255 || close(shot.pixel(x0 + x, y0 + y), p);
                    }
                }
                if (all)
                    return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase() { QVERIFY2(ratio_ >= 1.0, "NOCTURO_SCREEN_RATIO names no ratio"); }

    void layoutScalesTogether()
    {
        GameWindow game;
        QCOMPARE(game->devicePixelRatio(), ratio_);
        QCOMPARE(game->frameGeometry().size(), kFormSize);
        const QImage img = game->grab().toImage();
        QCOMPARE(img.size(), kFormSize * ratio_);
        if (!drawnForRatio_)
            return;
        // The target's 3-pixel outline, 8 pixels from the window's edge, is 3
        // device pixels wide for each pixel.
        const QRgb white = qRgb(255, 255, 255);
        const int y = 150 * whole_;
        for (int x = 8 * whole_; x < 11 * whole_; ++x)
            QCOMPARE(img.pixel(x, y), white);
        QVERIFY(img.pixel(8 * whole_ - 1, y) != white);
    }

    void picturesAreSharp_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("strip");
        QTest::newRow("start") << "btnStart" << ":/start.png";
        QTest::newRow("exit") << "btnExit" << ":/exit.png";
    }

    void picturesAreSharp()
    {
        QFETCH(QString, button);
        QFETCH(QString, strip);
        GameWindow game;
        auto *b = game->findChild<QPushButton *>(button);
        // Reduced drawings may round differently than this test's copy.
        const int tolerance = drawnForRatio_ ? 0 : 8;
        const QImage normal = expected(strip, 0), disabled = expected(strip, 1);

        const QImage icon = b->icon().pixmap(QSize(16, 16), ratio_).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), normal.size());
        QVERIFY(showsIn(icon, normal, tolerance));
        const QImage off =
            b->icon().pixmap(QSize(16, 16), ratio_, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(showsIn(off, disabled, tolerance));

        // What the player sees: the button as drawn on this screen.
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(showsIn(shown, normal, tolerance), "the button does not show its picture at the screen's resolution");
        b->setEnabled(false);
        const QImage greyed = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(showsIn(greyed, disabled, tolerance), "the disabled button does not show its greyed picture");

        const QImage windowIcon = game->windowIcon().pixmap(QSize(32, 32), ratio_).toImage();
        QCOMPARE(windowIcon.size(), QSize(32, 32) * ratio_);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "gamewindow.h"

// Checks the window as it opens: its geometry, stacking, focus, texts, fonts, colours and painted
// pixels. Each test that needs a window builds its own GameWindow, so a resize or key press in one
// cannot reach the next. Expected figures are mostly written out as numbers, and the pixel tests
// depend on them: they sample places worked out from the target at (8, 80) and the memo at (24,
// 96). Moving or resizing either component means working out those samples again.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredAtItsOuterSize()
    {
        GameWindow game;
        // 1024 x 768 screen: ((1024 - 277) / 2, (768 - 310) / 2).
        QCOMPARE(game->frameGeometry(), QRect(373, 229, 277, 310));
        QCOMPARE(game->outerWidth(), 277);
        QCOMPARE(game->outerHeight(), 310);
        const QMargins m = game->windowHandle()->frameMargins();
        // frameGeometry() includes the window frame and size() does not, so the client area is 277
        // x 310 less the margins. With no frame the two are equal.
        QCOMPARE(game->size(), QSize(277 - m.left() - m.right(), 310 - m.top() - m.bottom()));
        QCOMPARE(game->windowTitle(), QStringLiteral("Nocturo"));
        QVERIFY(!game->windowIcon().isNull());
    }

    // The figures the rest of the suite reads from where the game takes them.
    void theGamesValuesAreTheDesigns()
    {
        // Compared with plain numbers, because a test that reads the constant follows it wherever
        // it goes.
        QCOMPARE(layout::Timer1.interval, 500);
        QCOMPARE(layout::Timer1.enabled, false);
        QCOMPARE(rules::kExitHintGap, 10);
        QCOMPARE(rules::kHatchPitch, 8);
        QCOMPARE(kWaitingCaption, QStringLiteral("Click Me!"));
        QCOMPARE(kHitCaption, QStringLiteral("Hit!"));
    }

    void componentsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("target") << "TPaper" << QRect(8, 80, 249, 193);
        QTest::newRow("panel") << "Panel1" << QRect(0, 0, 265, 73);
        QTest::newRow("start") << "btnStart" << QRect(8, 8, 137, 25);
        QTest::newRow("exit") << "btnExit" << QRect(8, 40, 137, 25);
        QTest::newRow("memo") << "MemoGuidance" << QRect(24, 96, 217, 161);
        // A size of -1 marks a label that takes its size from its text; the test then checks the
        // position and the right edge instead.
        QTest::newRow("name") << "Label1" << QRect(160, 16, -1, -1);
        QTest::newRow("version") << "Label2" << QRect(160, 32, -1, -1);
        QTest::newRow("credit") << "Label3" << QRect(160, 48, -1, -1);
    }

    void componentsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        GameWindow game;
        auto *w = game->findChild<QWidget *>(name);
        QVERIFY(w);
        // pos() is relative to the parent, so the start button's (8, 8) is counted from the
        // panel's corner, not the window's.
        QCOMPARE(w->pos(), geometry.topLeft());
        if (geometry.width() > 0)
            QCOMPARE(w->size(), geometry.size());
        else  // labels fit their text, and these stay inside the panel
            QVERIFY(w->geometry().right() < game->Panel1->width());
    }

    void windowedControlsLieAboveTheDrawnOnes()
    {
        GameWindow game;
        // Qt keeps sibling widgets in stacking order in children(): a later one is drawn over an
        // earlier one.
        const QObjectList order = game->children();
        auto at = [&](QObject *o) { return order.indexOf(o); };
        QVERIFY(at(game->TPaper) < at(game->lblGuide));
        QVERIFY(at(game->lblGuide) < at(game->lblExit));
        QVERIFY(at(game->lblExit) < at(game->Panel1));
        QVERIFY(at(game->Panel1) < at(game->MemoGuidance));
        // Inside the target's frame the memo is on top.
        QWidget *hit = game->childAt(QPoint(120, 170));
        // childAt() returns the innermost widget, which may be a child of the memo. The point
        // (120, 170) lies within both the target and the memo, so the answer shows which is on
        // top.
        QVERIFY(hit == game->MemoGuidance || game->MemoGuidance->isAncestorOf(hit));
    }

    void opensInTheSetupState()
    {
        GameWindow game;
        QVERIFY(!game->lblGuide->isVisible());
        QVERIFY(!game->lblExit->isVisible());
        QVERIFY(game->Panel1->isVisible());
        QVERIFY(game->MemoGuidance->isVisible());
        QVERIFY(!game->Timer1->enabled());
        QCOMPARE(game->Timer1->interval(), 500);
        QCOMPARE(game->cursor().shape(), Qt::ArrowCursor);
        // Checked apart from the window's pointer, since a child widget can carry its own.
        QCOMPARE(game->Panel1->cursor().shape(), Qt::ArrowCursor);
    }

    void nothingMovesTheTargetBeforeAHit()
    {
        GameWindow game;
        QTest::mouseMove(game.window.get(), QPoint(100, 100));
        game->resize(game->width() + 40, game->height() + 30);
        // Longer than the timer's 500 ms, so a tick started by the move or the resize would have
        // come by now.
        QTest::qWait(700);
        QCOMPARE(game.targetPos(), QPoint(8, 80));
        QCOMPARE(game.beeps, 0);
    }

    void startHoldsTheFocusAndTheMemoCannotTakeIt()
    {
        GameWindow game;
        // Focus arrives through the event loop once the window is active, hence the retry.
        QTRY_COMPARE(QApplication::focusWidget(), game->btnStart);
        QCOMPARE(game->btnStart->nextInFocusChain(), game->btnExit);
        QVERIFY(!game->MemoGuidance->isEnabled());
        QSignalSpy clicked(game->btnStart, &QPushButton::clicked);
        // A key click is a press and a release; the button must report exactly one click for the
        // pair.
        QTest::keyClick(game->btnStart, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        // Qt ignores setFocus() on a disabled widget, so the memo stays without focus even when
        // asked directly.
        game->MemoGuidance->setFocus();
        QVERIFY(!game->MemoGuidance->hasFocus());
    }

    void textsAreTheGamesOwn()
    {
        GameWindow game;
        const QStringList memo = {
            "【使い方】", "①開始ボタンをクリックする", "", "②マウスポインタが見えなくなり、",
            "\u3000 このガイドがランダムな位置に表示", "\u3000 される", "",
            "③心の目でマウスカーソルを感じつつ", "\u3000 ガイドをクリックする", "",
            "※終了したいときは背景をダブルク リッ", "\u3000 クすると操作パネル が表示される", ""};
        // Compared line by line and to the character, spaces included. The last, empty entry
        // stands for the newline that ends the text.
        QCOMPARE(game->MemoGuidance->toPlainText().split('\n'), memo);
        QCOMPARE(game->lblExit->text(),
                 QStringLiteral("終了したいときは背景をダブルクリックすると操作パネルが表示されます。"));
        QCOMPARE(game->Label1->text(), QStringLiteral("Nocturo"));
        // The layout's text and the project's version are one number.
        QCOMPARE(game->Label2->text(), QStringLiteral("Version " NOCTURO_VERSION));
        QCOMPARE(game->btnStart->text(), QStringLiteral("開始"));
        QCOMPARE(game->btnExit->text(), QStringLiteral("終了"));
    }

    void fontsResolveToJapaneseGothicAndArialMetrics()
    {
        GameWindow game;
        const QStringList gothic = {"IPAPGothic", "VL PGothic", "Noto Sans CJK JP"};
        // The casts give the list one element type, which the loop needs to deduce it.
        for (QWidget *w : {static_cast<QWidget *>(game.window.get()), static_cast<QWidget *>(game->lblExit),
                           static_cast<QWidget *>(game->MemoGuidance)}) {
            // pixelSize() is -1 for a font set in points, so this also shows that the size was
            // given in pixels.
            QCOMPARE(w->font().pixelSize(), 12);
            // QFontInfo tells which family was really matched, while font().family() would repeat
            // the request. One of the three has to be installed.
            QVERIFY2(gothic.contains(QFontInfo(w->font()).family()),
                     qPrintable(QFontInfo(w->font()).family()));
        }
        const QFont guide = game->lblGuide->font();
        QCOMPARE(guide.pixelSize(), 13);
        QVERIFY(guide.bold() && guide.italic());
        QCOMPARE(QFontInfo(guide).family(), QStringLiteral("Liberation Sans"));
        // Sized to its text in that face: about the design's 12 pixels high.
        // Hidden, it measures its text only when asked.
        game->lblExit->fitIfPending();
        QVERIFY(qAbs(game->lblExit->height() - 12) <= 2);
    }

    void labelsCarryTheirOwnColours()
    {
        GameWindow game;
        QCOMPARE(game->lblExit->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(game->lblExit->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(game->lblGuide->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The background's exact shade is left open; it has to be in the darker half of the 0 to
        // 255 range, under white text.
        QVERIFY(game->lblGuide->palette().color(QPalette::Window).lightness() < 128);
    }

    void buttonsShowTheirPicturesLeftOfTheCaption()
    {
        GameWindow game;
        for (QPushButton *b : {static_cast<QPushButton *>(game->btnStart), static_cast<QPushButton *>(game->btnExit)}) {
            QCOMPARE(b->iconSize(), QSize(16, 16));
            // A device pixel ratio of 1.0 keeps the picture at 16 x 16 whatever the screen's
            // scaling.
            const QImage normal = b->icon().pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
            const QImage disabled = b->icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
            QVERIFY(!normal.isNull());
            // QImage compares contents, so the disabled picture has to look different, not just be
            // another object.
            QVERIFY(normal != disabled);
        }
    }

    void targetFramesTheMemoWithItsHatch()
    {
        GameWindow game;
        const QImage img = game->grab().toImage();
        const QRgb white = qRgb(255, 255, 255);
        const QRgb face = game->color().rgb();
        // 3-pixel outline just inside the target's bounds; the window's face outside.
        QCOMPARE(img.pixel(8, 150), white);
        // The target spans x 8 to 256 (8 + 249 - 1) and y 80 to 272 (80 + 193 - 1). Columns 8 and
        // 10 are the first and last of the left outline, 7 is just outside, and (256, 272) is the
        // bottom-right corner.
        QCOMPARE(img.pixel(10, 150), white);
        QCOMPARE(img.pixel(7, 150), face);
        QCOMPARE(img.pixel(256, 272), white);
        // In the 16-pixel band between outline and memo: hatch lines and open gaps.
        int lines = 0, gaps = 0;
        // Starts after the outline's last column, 10, and stops before the memo's first, 24. The
        // 40 rows cover five hatch pitches of 8, so both lines and gaps must turn up.
        for (int x = 11; x < 24; ++x)
            for (int y = 100; y < 140; ++y)
                (img.pixel(x, y) == white ? lines : gaps) += 1;
        QVERIFY(lines > 0 && gaps > 0);
        // Between the lines the window's face shows through: a pixel here is one or the other,
        // with no blended shade.
        QVERIFY(img.pixel(20, 120) == white || img.pixel(20, 120) == face);
    }

    void memoHasTheClassicSunkenEdge()
    {
        GameWindow game;
        const QRect memo = game->MemoGuidance->geometry();
        // Grabbed from the window but cropped to the memo, so (0, 0) below is the memo's own
        // corner.
        const QImage img = game->grab(memo).toImage();
        const int w = memo.width(), h = memo.height();
        // The edge is two pixels deep with a shade for each ring, darker at the top and left,
        // lighter at the bottom and right. What is called black here is a grey of 64.
        const QRgb darkGrey = qRgb(128, 128, 128), black = qRgb(64, 64, 64), lightGrey = qRgb(212, 208, 200),
                   white = qRgb(255, 255, 255);
        // Begins at 2 and stops short of w - 2 to leave out the corners, where the shades of two
        // sides meet. Every seventh pixel is sampled.
        for (int x = 2; x < w - 2; x += 7) {
            QCOMPARE(img.pixel(x, 0), darkGrey);
            QCOMPARE(img.pixel(x, 1), black);
            QCOMPARE(img.pixel(x, h - 2), lightGrey);
            QCOMPARE(img.pixel(x, h - 1), white);
        }
        for (int y = 2; y < h - 2; y += 7) {
            QCOMPARE(img.pixel(0, y), darkGrey);
            QCOMPARE(img.pixel(1, y), black);
            QCOMPARE(img.pixel(w - 2, y), lightGrey);
            QCOMPARE(img.pixel(w - 1, y), white);
        }
        // Inside the edge, the memo's own white.
        QCOMPARE(img.pixel(2, 2), white);
        // The last pixel before the edge, which takes up w - 2 and w - 1: the edge is no deeper
        // than two pixels.
        QCOMPARE(img.pixel(w - 3, h - 3), white);
    }

    void memoTextKeepsItsPlaceAndItsLastLineClearsTheBottomEdge()
    {
        GameWindow game;
        const QRect memo = game->MemoGuidance->geometry();
        const QImage img = game->grab(memo).toImage();
        // Where a Qt text box of the same size with a one-pixel frame puts the same text.
        QPlainTextEdit plain;
        // Font, palette, disabled state, hidden scroll bars and size are matched to the memo,
        // since each can change where or how the text is drawn.
        plain.setFont(game->MemoGuidance->font());
        plain.setPalette(game->MemoGuidance->palette());
        plain.setEnabled(false);
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setPlainText(game->MemoGuidance->toPlainText());
        plain.resize(memo.size());
        const QImage reference = plain.grab().toImage();
        // The comparison rests on this frame width; a style that draws another one would shift the
        // reference text.
        QCOMPARE(plain.frameWidth(), 1);

        // Ink: anything darker than the box's white, inside a 2-pixel edge.
        auto ink = [](const QImage &image, QRect area) {
            // Starts as a null rectangle, and uniting it with the first dark pixel gives that
            // pixel. The result bounds the ink, and stays empty if there is none.
            QRect box;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 250)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        // Leaves out the two-pixel edge, whose greys would count as ink.
        const QRect inside(2, 2, memo.width() - 4, memo.height() - 4);
        const QRect firstLine(2, 2, memo.width() - 4, 12);
        QCOMPARE(ink(img, firstLine), ink(reference, firstLine));
        // Every line of the instructions shows, the last one clear of the edge.
        const QRect text = ink(img, inside);
        // The memo is 161 high, so the lowest ink is at row 156 or above. The edge starts at 159,
        // which leaves at least rows 157 and 158 white.
        QVERIFY2(text.bottom() < memo.height() - 4, qPrintable(QString::number(text.bottom())));
        const int lastLineTop = text.bottom() - 8;
        // Ink must also lie in the eight rows just above the lowest one, as it does under a real
        // line of text.
        QVERIFY(!ink(img, QRect(2, lastLineTop, memo.width() - 4, 8)).isEmpty());
        // The text has twelve lines up to the last one with ink, so its first and last lines are
        // eleven line heights apart. A cut-off last line would fall short.
        QVERIFY(text.bottom() >= text.top() + 11 * game->MemoGuidance->lineHeight());
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"

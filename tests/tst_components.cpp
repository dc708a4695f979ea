// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QPainter>
#include <QTest>

#include "designfonts.h"
#include "enabletimer.h"
#include "glyphbutton.h"
#include "hatch.h"
#include "hatchedshape.h"
#include "mouselabel.h"
#include "windowedpanel.h"
#include "xsettings.h"

namespace {
// A parent that counts the mouse presses and double-clicks that reach it.
class Backdrop : public QWidget
{
public:
    // A press counts here only if the child under it let it through: Qt offers a mouse event that
    // a widget ignores to its parent.
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    // QWidget's own handler would pass a double-click on to mousePressEvent(); overriding it keeps
    // the two counts apart.
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};
}  // namespace

// Each test builds its own widgets and shares nothing with the others. Parents live on the stack
// and delete the children made with new. The tests that send mouse input show the parent and wait
// until it is exposed first.
class TestComponents : public QObject
{
    Q_OBJECT

private slots:
    void enablingAnEnabledTimerDoesNotPostponeItsTick()
    {
        EnableTimer timer;
        timer.setInterval(300);
        int ticks = 0;
        timer.OnTimer = [&ticks] { ++ticks; };
        timer.setEnabled(true);
        // qSleep() blocks without running the event loop, so time passes but no tick can be
        // delivered.
        QTest::qSleep(20);
        const int before = timer.remainingTime();
        QVERIFY2(before < 300, qPrintable(QString::number(before)));
        // A restart would put the remaining time back to about 300 ms. If 280 ms were left before,
        // anything above 280 afterwards shows that the tick was postponed.
        timer.setEnabled(true);
        const int after = timer.remainingTime();
        QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 ms left, then %2").arg(before).arg(after)));
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 5000);
        // Switched off right after the first tick, well before a second is due 300 ms later.
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        // Longer than the interval, so a timer still running would tick again and make the count
        // 2.
        QTest::qWait(500);
        QCOMPARE(ticks, 1);
    }

    void labelTakesPressesAndDoubleClicks()
    {
        Backdrop backdrop;
        backdrop.resize(200, 100);
        auto *label = new MouseLabel(&backdrop);
        label->setCaption(QStringLiteral("Click Me!"));
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        // The right button is tried too, as a label that took only left presses would let this one
        // reach the backdrop.
        QTest::mousePress(label, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(backdrop.presses, 0);
        QCOMPARE(backdrop.doubleClicks, 0);
        QVERIFY(label->autoFillBackground());
    }

    // The label is neither shown nor in a layout, so each new size must come from setCaption() or
    // setFont() itself, before any event is processed.
    void labelFitsItsTextAtOnce()
    {
        MouseLabel label;
        label.setCaption(QStringLiteral("Click Me!"));
        const QSize shortSize = label.size();
        QCOMPARE(shortSize, label.sizeHint());
        label.setCaption(QStringLiteral("Click Me! Click Me!"));
        QVERIFY(label.width() > shortSize.width());
        QFont big = label.font();
        big.setPixelSize(40);
        label.setFont(big);
        QCOMPARE(label.size(), label.sizeHint());
    }

    void labelIsNeverLowerThanTheLayoutMadeIt()
    {
        QWidget window;
        // The label is given no font of its own and inherits the window's, so this is also the
        // height of its one line of text.
        const int line = QFontMetrics(window.font()).height();
        // Geometry first, then the text, as the layout sets them.
        for (int designed : {line + 5, line - 5}) {
            auto *label = new MouseLabel(&window);
            label->setGeometry(0, 0, 500, designed);
            label->setCaption(QStringLiteral("Click Me!"));
            // The designed height is a lower limit. With a line of 16 pixels, a design of 21 stays
            // 21, while a design of 11 grows to 16.
            QCOMPARE(label->height(), qMax(line, designed));
            // The width has no such limit: it shrinks from 500 to fit the text.
            QVERIFY(label->width() < 500);
            label->setCaption(QStringLiteral("Hit!"));
            // The second caption shows that the limit outlasts the first fit and is not replaced
            // by the text's own height.
            QCOMPARE(label->height(), qMax(line, designed));
        }
    }

    void hiddenLabelMeasuresItsTextWhenShownOrAsked()
    {
        QWidget window;
        auto *label = new MouseLabel(&window);
        // Hidden before the caption is set, so the fit is put off and the size stays 5 by 5 until
        // the label is shown.
        label->setVisible(false);
        label->setGeometry(0, 0, 5, 5);
        label->setCaption(QStringLiteral("Click Me! Click Me!"));
        QCOMPARE(label->size(), QSize(5, 5));
        label->setVisible(true);
        QCOMPARE(label->size(), label->sizeHint());
        label->setVisible(false);
        label->setCaption(QStringLiteral("Hit!"));
        // Carries out the waiting fit while the label stays hidden, for code that needs the size
        // before showing it.
        label->fitIfPending();
        QCOMPARE(label->size(), label->sizeHint());
        // A size given after the text stands, as it would after a fit at once.
        label->setCaption(QStringLiteral("Click Me!"));
        // An explicit size cancels the waiting fit; otherwise showing the label would replace 40
        // by 12 with the text's size.
        label->resize(40, 12);
        label->setVisible(true);
        QCOMPARE(label->size(), QSize(40, 12));
    }

    // The panel has no children here, so both events land on its own surface and it must accept
    // them itself.
    void panelKeepsPressesOnItsBareSurface()
    {
        Backdrop backdrop;
        backdrop.resize(200, 100);
        auto *panel = new WindowedPanel(&backdrop);
        panel->setGeometry(0, 0, 100, 50);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(backdrop.presses, 0);
        QCOMPARE(backdrop.doubleClicks, 0);
    }

    void shapeReportsEveryButtonAndBothPressesOfADoubleClick()
    {
        Backdrop backdrop;
        backdrop.resize(200, 200);
        auto *shape = new HatchedShape(&backdrop);
        shape->setGeometry(10, 10, 100, 100);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QList<Qt::MouseButton> downs;
        // Records the button alone; the modifiers and coordinates are passed to the callback but
        // not checked.
        shape->OnMouseDown = [&downs](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
            downs.append(button);
        };
        QTest::mousePress(shape, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
        QTest::mouseRelease(shape, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
        // The corners 0,0 and 99,99 are the first and last pixels of a shape 100 wide and high, so
        // the whole rectangle has to react, outline and gaps included.
        QTest::mousePress(shape, Qt::RightButton, {}, QPoint(0, 0));
        QTest::mousePress(shape, Qt::MiddleButton, Qt::ControlModifier, QPoint(99, 99));
        QCOMPARE(downs, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
        QTest::mouseDClick(shape, Qt::LeftButton, {}, QPoint(5, 5));
        // The three single presses gave 3 entries; the double-click event must come through the
        // same callback and make it 4.
        QCOMPARE(downs.count(), 4);
        QCOMPARE(backdrop.presses, 0);
        QCOMPARE(backdrop.doubleClicks, 0);
    }

    void shapeDrawsOutlineInsideItsBoundsAndLeavesHatchGapsOpen()
    {
        QWidget backdrop;
        backdrop.resize(60, 60);
        backdrop.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::black);
        backdrop.setPalette(pal);
        auto *shape = new HatchedShape(&backdrop);
        // The shape covers x 10 to 49 and y 10 to 39 of the backdrop, and the grabbed image uses
        // the backdrop's coordinates.
        shape->setGeometry(10, 10, 40, 30);
        shape->setPenColor(Qt::white);
        shape->setPenWidth(3);
        shape->setBrushStyle(Qt::DiagCrossPattern);
        const QImage img = backdrop.grab().toImage();
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        // Walks the 3 pixels of the pen inwards from each edge: 10, 11, 12 on the left and 49, 48,
        // 47 on the right. A pen centred on the edge would leave the innermost of them to the
        // hatch.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(img.pixel(10 + i, 25), white);  // left band
            QCOMPARE(img.pixel(49 - i, 25), white);  // right band
            QCOMPARE(img.pixel(30, 10 + i), white);  // top band
            QCOMPARE(img.pixel(30, 39 - i), white);  // bottom band
        }
        // These are the first pixels outside the left, right and bottom edges; they stay black if
        // no part of the pen spills over.
        QCOMPARE(img.pixel(9, 25), black);
        QCOMPARE(img.pixel(50, 25), black);
        QCOMPARE(img.pixel(30, 40), black);
        // Inside the outline, Qt's pattern is the game's hatch, anchored at the
        // shape's corner as the page draws it: the same lines in every build.
        for (int y = 3; y < 27; ++y) {
            for (int x = 3; x < 37; ++x) {
                const QRgb expected = rules::onHatch(rules::Hatch::DiagonalCross, x, y) ? white : black;
                // Black is expected between the lines, which is the backdrop showing through. The
                // first wrong pixel ends the test and is reported with both colours in
                // hexadecimal.
                if (img.pixel(10 + x, 10 + y) != expected)
                    QFAIL(qPrintable(QStringLiteral("at %1,%2 of the shape: %3, not the hatch's %4")
                                         .arg(x).arg(y).arg(img.pixel(10 + x, 10 + y), 0, 16).arg(expected, 0, 16)));
            }
        }
    }

    void glyphStripSplitsIntoNormalAndDisabledImages()
    {
        QPixmap strip(32, 16);
        strip.fill(Qt::red);
        // The painter is a temporary that ends with this statement, so the strip is finished
        // before the icon copies it.
        QPainter(&strip).fillRect(16, 0, 16, 16, Qt::gray);
        GlyphButton button;
        // The count is given before the strip, so that the 32 by 16 picture is taken as two glyphs
        // of 16 by 16.
        button.setNumGlyphs(2);
        button.setGlyph(QIcon(strip));
        QCOMPARE(button.iconSize(), QSize(16, 16));
        // Asked for at a pixel ratio of 1, so the result is 16 by 16 on a high-resolution screen
        // as well.
        const QImage normal = button.icon().pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage disabled = button.icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(normal.size(), QSize(16, 16));
        QCOMPARE(normal.pixelColor(8, 8), QColor(Qt::red));
        // Grey comes from the strip's right half, which shows that the second glyph is used for
        // the disabled state.
        QCOMPARE(disabled.pixelColor(8, 8), QColor(Qt::gray));
    }

    void designPointSizesBecomePixelHeightsAsSoonAsTheyAreSet()
    {
        QFont ten;
        ten.setPointSize(10);
        MouseLabel label;
        {
            // Conversion lasts as long as this object lives; the inner braces end it before the
            // later label gets its font.
            const DesignFonts designFonts;
            label.setFont(ten);
            // Already converted when the label fits itself to the new font.
            QCOMPARE(label.font().pixelSize(), 13);
            QCOMPARE(label.size(), label.sizeHint());
        }
        // The converted font stays with the label after the conversion has ended, and a new
        // caption is still fitted to it.
        label.setCaption(QStringLiteral("Hit!"));
        QCOMPARE(label.size(), label.sizeHint());
        // Fonts set after the layout is built are left as they are.
        MouseLabel later;
        later.setFont(ten);
        QCOMPARE(later.font().pointSize(), 10);
        QWidget plain;
        plain.setFont(ten);
        // Converts a single widget's font with no DesignFonts alive; the child created next
        // inherits the pixel size.
        useDesignPixelFont(&plain);
        QCOMPARE(plain.font().pixelSize(), 13);
        auto *child = new QWidget(&plain);
        QCOMPARE(child->font().pixelSize(), 13);
    }

    // The value of _XSETTINGS_SETTINGS: the data as a settings daemon
    // publishes it, and variations of what the format allows.
    void soundSettingsAreReadFromTheDesktopsSettings_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("eventSounds");
        QTest::addColumn<QByteArray>("theme");
        // xsettingsd with Gtk/CursorThemeSize 24, Net/SoundThemeName "Yaru",
        // Net/EnableEventSounds 0 and Gtk/FontName "Sans 10": least
        // significant byte first, names and strings padded to 4 bytes.
        const QByteArray published = QByteArray::fromHex(
            "0000000001000000040000000000130047746b2f437572736f725468656d6553"
            "697a6500010000001800000001000c0047746b2f466f6e744e616d6501000000"
            "0700000053616e7320313000000015004e65742f456e61626c654576656e7453"
            "6f756e64730000000100000000000000010012004e65742f536f756e64546865"
            "6d654e616d650000010000000400000059617275");
        QTest::newRow("published by xsettingsd") << published << false << QByteArray("Yaru");
        // These are the defaults when nothing can be read: sounds on and the "freedesktop" theme.
        QTest::newRow("nothing published") << QByteArray() << true << QByteArray("freedesktop");
        // Two bytes are missing from the end of the theme's name. The sound switch read before the
        // break keeps its value, and only the theme falls back to its default.
        QTest::newRow("cut short in the theme's name") << published.chopped(2) << false << QByteArray("freedesktop");
        // Most significant byte first: a colour, event sounds on, theme "oxygen".
        QTest::newRow("most significant byte first") << QByteArray::fromHex(
            "01000000" "00000007" "00000003"
            "0200000a" "4e65742f436f6c6f75720000" "00000000" "0001000200030004"
            "00000015" "4e65742f456e61626c654576656e74536f756e6473000000" "00000000" "00000001"
            "01000012" "4e65742f536f756e645468656d654e616d650000" "00000000" "00000006" "6f787967656e0000")
            << true << QByteArray("oxygen");
        // An empty name counts as none, so the default theme is used; the sounds stay on as the
        // data does not turn them off.
        QTest::newRow("an empty theme's name") << QByteArray::fromHex(
            "00000000" "00000000" "01000000"
            "01001200" "4e65742f536f756e645468656d654e616d650000" "00000000" "00000000")
            << true << QByteArray("freedesktop");
    }

    // The reader takes plain bytes, so no settings daemon has to be running. QTEST compares each
    // result with the named column of the current row.
    void soundSettingsAreReadFromTheDesktopsSettings()
    {
        QFETCH(QByteArray, data);
        const SoundSettings settings = readSoundSettings(data);
        QTEST(settings.eventSounds, "eventSounds");
        QTEST(settings.themeName, "theme");
    }
};

// Creates the application object before the tests run; no widget can be built without one.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"

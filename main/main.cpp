// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include <QApplication>
#include <QPixmap>
#include <QMouseEvent>
#include <QScreen>

#include "designfonts.h"
#include "hitcycle.h"
#include "picture.h"
#include "placement.h"

TfrmMain *frmMain = nullptr;

namespace {
const QColor kPlayfieldColor = Qt::black;
constexpr int kExitHintBottomGap = 10;

// What the placement rule works with, read from the window at the moment of use.
rules::Extent outerExtent(const TfrmMain *f)
{
    return {f->outerWidth(), f->outerHeight()};
}

rules::Extent targetExtent(const TfrmMain *f)
{
    return {f->TPaper->width(), f->TPaper->height()};
}

// Whether the target still lies where PlaceTarget could have put it.
bool targetWithinRanges()
{
    const TfrmMain *f = frmMain;
    return rules::withinPlacementRange({f->TPaper->x(), f->TPaper->y()}, outerExtent(f), targetExtent(f));
}
}  // namespace

TfrmMain::TfrmMain(QWidget *parent) : FormWindow(parent), Timer1(new EnableTimer(this))
{
    {
        const DesignFonts designFonts;
        setupUi(this);
    }
    Timer1->setInterval(rules::kHitPause);
    beep = &QApplication::beep;

    connect(TPaper, &HatchedShape::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
                TPaperMouseDown(TPaper, button, modifiers, pos.x(), pos.y());
            });
    connect(Timer1, &EnableTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(btnStart); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(btnExit); });
    watchScreen(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        ScreenChange(screen);
    });

    FormCreate(this);
}

void TfrmMain::setIconFile(const QString &file)
{
    iconFile_ = file;
    setWindowIcon(loadPicture(file));
}

void TfrmMain::watchScreen(QScreen *screen)
{
    disconnect(screenWatch_);
    if (screen)
        screenWatch_ = connect(screen, &QScreen::geometryChanged, this, [this, screen] { ScreenChange(screen); });
}

void TfrmMain::enterEvent(QEnterEvent *event)
{
    // Qt 6.4 on Wayland gives the compositor the pointer's image only when
    // the cursor changes, so a pointer that leaves the playing field and
    // comes back could show the compositor's arrow. Set the blank cursor
    // afresh on every entry. Qt ignores setting the same cursor again, so
    // the way there is another cursor that shows nothing either: through the
    // arrow, the arrow could flash up for a frame.
    if (cursor().shape() == Qt::BlankCursor) {
        // Big enough that every platform makes an image of it (Wayland's
        // shared memory refuses a 1 x 1 monochrome one).
        static const QCursor invisible = [] {
            QPixmap nothing(16, 16);
            nothing.fill(Qt::transparent);
            return QCursor(nothing);
        }();
        setCursor(invisible);
        setCursor(Qt::BlankCursor);
    }
    FormWindow::enterEvent(event);
}

void TfrmMain::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only double-clicks on the window's own surface get here: the target,
    // the labels and the panel keep theirs.
    if (event->button() == Qt::LeftButton)
        FormDblClick(this);
}

void TfrmMain::FormCreate(QObject *)
{
    Timer1->setEnabled(false);
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    const auto [x, y] = rules::placeTarget(f->timeOfDay().msecsSinceStartOfDay(), outerExtent(f), targetExtent(f));
    f->TPaper->move(x, y);
    f->lblGuide->move(x, y + f->TPaper->height());
    f->lblGuide->setCaption(QStringLiteral("Click Me!"));
    f->lblGuide->setVisible(true);
}

void TfrmMain::TPaperMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    beep();
    lblGuide->setCaption(QStringLiteral("Hit!"));
    Timer1->setEnabled(true);
}

void TfrmMain::Timer1Timer(QObject *)
{
    PlaceTarget();
    Timer1->setEnabled(false);
}

void TfrmMain::btnStartClick(QObject *)
{
    Panel1->setVisible(false);
    setColor(kPlayfieldColor);
    setWindowTitle(QString());
    setBorderless();
    coverScreen();
    setCursor(Qt::BlankCursor);
    MemoGuidance->setVisible(false);
    putExitHintBottomRight();
    lblExit->setVisible(true);
    PlaceTarget();
}

void TfrmMain::coverScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setOuterBounds(QRect(0, 0, screen.width(), screen.height()));
}

void TfrmMain::putExitHintBottomRight()
{
    // The hint has not measured its text while hidden; its width decides its place.
    lblExit->fitIfPending();
    lblExit->move(outerWidth() - lblExit->width(),
                  outerHeight() - lblExit->height() - kExitHintBottomGap);
}

void TfrmMain::ScreenChange(QObject *)
{
    // The setup window stays where it is; play mode is the frameless window.
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    coverScreen();
    putExitHintBottomRight();
    // A target the new size cut off is placed anew; the timer goes on as it was.
    if (!targetWithinRanges())
        PlaceTarget();
}

void TfrmMain::FormDblClick(QObject *)
{
    Panel1->setVisible(true);
}

void TfrmMain::btnExitClick(QObject *)
{
    close();
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "formwindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "announcer.h"
#include "designfonts.h"
#include "picture.h"
#include "visibleframe.h"

FormWindow::FormWindow(QWidget *parent) : QWidget(parent), designFonts_(std::make_unique<DesignFonts>())
{
    watchScreen(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        screenChanged();
    });
}

FormWindow::~FormWindow() = default;

void FormWindow::screenChanged()
{
    if (OnScreenChange)
        OnScreenChange();
}

void FormWindow::setIconFile(const QString &file)
{
    iconFile_ = file;
    setWindowIcon(loadPicture(file));
}

void FormWindow::watchScreen(QScreen *screen)
{
    disconnect(screenWatch_);
    if (screen)
        screenWatch_ = connect(screen, &QScreen::geometryChanged, this, &FormWindow::screenChanged);
}

QRect FormWindow::screenBounds() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void FormWindow::setPointerHidden(bool hidden)
{
    if (hidden)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

void FormWindow::enterEvent(QEnterEvent *event)
{
    // Qt 6.4 on Wayland gives the compositor the pointer's image only when
    // the cursor changes, so a pointer that leaves the window and comes back
    // could show the compositor's arrow. Set the blank cursor afresh on every
    // entry. Qt ignores setting the same cursor again, so the way there is
    // another cursor that shows nothing either: through the arrow, the arrow
    // could flash up for a frame.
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
    QWidget::enterEvent(event);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only double-clicks on the window's own surface get here: the target,
    // the labels and the panel keep theirs. Other buttons do nothing.
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

int FormWindow::outerWidth() const
{
    return outerSize().width();
}

int FormWindow::outerHeight() const
{
    return outerSize().height();
}

QSize FormWindow::outerSize() const
{
    // Not frameGeometry(): Qt keeps the old frame's margins there for a while
    // after the frame has been dropped.
    if (windowFlags().testFlag(Qt::FramelessWindowHint))
        return size();
    return size().grownBy(currentFrameMargins());
}

QColor FormWindow::color() const
{
    // Unset means the face colour of the user's scheme.
    return color_.isValid() ? color_ : palette().color(QPalette::Button);
}

void FormWindow::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void FormWindow::showCentred()
{
    // The layout is built: fonts set from now on are the program's own.
    designFonts_.reset();
    outerSize_ = size();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect usable = screen->availableGeometry();
    // A window larger than the screen would centre to a negative corner and
    // hide its title bar, and with it the only handle to move it: its
    // top-left corner stays on the part of the screen that windows may use.
    const QPoint centred(whole.x() + (whole.width() - outerSize_.width()) / 2,
                         whole.y() + (whole.height() - outerSize_.height()) / 2);
    pendingFramePos_ = QPoint(qBound(usable.left(), centred.x(), usable.right()),
                              qBound(usable.top(), centred.y(), usable.bottom()));
    move(*pendingFramePos_);
    show();
}

bool FormWindow::borderless() const
{
    return windowFlags().testFlag(Qt::FramelessWindowHint);
}

void FormWindow::setBorderless()
{
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    if (flags == windowFlags())
        return;
    QWindow *native = windowHandle();
    if (!native || !isVisible()) {
        setWindowFlags(flags);
        return;
    }
    // QWidget::setWindowFlags() would unmap and map the window again. A window
    // manager that is still withdrawing the old mapping can then lose the
    // state the new one asks for (full screen, above all). Changing the flags
    // on the live native window keeps it mapped.
    overrideWindowFlags(flags);
    native->setFlags(flags);
}

void FormWindow::setOuterBounds(const QRect &bounds)
{
    const bool borderless = windowFlags().testFlag(Qt::FramelessWindowHint);
    QScreen *target = QGuiApplication::screenAt(bounds.center());
    if (borderless && target && bounds == target->geometry()) {
        // Moving or resizing a full-screen window would drop its state.
        if (isFullScreen() && geometry() == bounds)
            return;
        setGeometry(bounds);
        showFullScreen();
        return;
    }
    if (isFullScreen())
        showNormal();
    outerSize_ = bounds.size();
    const QMargins m = borderless ? QMargins() : currentFrameMargins();
    fittedMargins_ = m;
    move(borderless ? bounds.topLeft() : framePosition(bounds.topLeft(), m));
    resize(bounds.size().shrunkBy(m));
}

QMargins FormWindow::reportedFrameMargins() const
{
    const QWindow *native = windowHandle();
    return native ? native->frameMargins() : QMargins();
}

QMargins FormWindow::currentFrameMargins() const
{
    const QMargins reported = reportedFrameMargins();
    if (reported != reportedMargins_ || !visibleMargins_) {
        reportedMargins_ = reported;
        visibleMargins_ = VisibleFrame::margins(windowHandle(), reported);
        if (!visibleMargins_)
            lookAgain();
    }
    return visibleMargins_.value_or(reported);
}

void FormWindow::lookAgain() const
{
    // A window manager draws the frame after it has told of it, and redraws
    // it after each change: the client is fitted again to what shows then.
    if (frameLooks_ >= kFrameLooks)
        return;
    ++frameLooks_;
    settling_ = true;
    auto *self = const_cast<FormWindow *>(this);
    QTimer::singleShot(100, self, [self] {
        self->settling_ = false;
        self->visibleMargins_.reset();
        self->fitClientToFrame();
    });
}

QPoint FormWindow::framePosition(const QPoint &visibleTopLeft, const QMargins &visible) const
{
    // Qt places a window by the frame it knows of, shadow and all.
    const QMargins reported = reportedFrameMargins();
    return visibleTopLeft + QPoint(visible.left() - reported.left(), visible.top() - reported.top());
}

void FormWindow::fitClientToFrame()
{
    if (!outerSize_.isValid() || isFullScreen() || windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const QMargins m = currentFrameMargins();
    // A frame not drawn yet is looked at again (lookAgain) before the client is fitted.
    if (!visibleMargins_)
        return;
    if (m == fittedMargins_) {
        // A resize under the same frame is the user's: that is the new outer
        // size. While the frame is still being looked at, it is the game's own.
        if (!settling_)
            outerSize_ = outerSize();
        return;
    }
    const QPoint frameTopLeft =
        pendingFramePos_.value_or(geometry().topLeft() - QPoint(fittedMargins_.left(), fittedMargins_.top()));
    fittedMargins_ = m;
    lookAgain();
    // Until the frame has been drawn and seen, the place meant for it stays.
    if (visibleMargins_)
        pendingFramePos_.reset();
    // A title bar taller than the design's leaves too little client area for
    // the layout: the window grows as far as the layout needs, no further.
    const QRect layout = childrenRect();
    resize(outerSize_.shrunkBy(m).expandedTo(QSize(layout.right() + 1, layout.bottom() + 1)));
    move(framePosition(frameTopLeft, m));
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        visibleMargins_.reset();
        fitClientToFrame();
        break;
    default:
        break;
    }
    return handled;
}

void FormWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), color());
}

void FormWindow::announce(const char *sentence)
{
    announcer()->announce(sentence);
}

void FormWindow::announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
{
    announcer()->announce(sentence, target, outer, size);
}

Announcer *FormWindow::announcer()
{
    if (!announcer_)
        announcer_ = new Announcer(this);
    return announcer_;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "placement.h"

class Announcer;
class DesignFonts;
class QScreen;

// A top-level window measured the way its layout is: by its outer size, frame
// and title bar included, as the window manager draws them.
//
// Qt only sets the client size, and learns the frame's margins only after the
// window manager has framed the window. So the window remembers the outer
// size it is meant to have, and each time the margins become known or change
// it fits the client area inside them, keeping the frame where it was put.
// Without a window manager the margins stay zero and outer equals client.
//
// The window also paints its own colour, which (unlike a palette) its
// windowed children do not inherit, and tells its owner of the events Qt
// has no signal for: a left double-click on its own surface, and a change of
// the screen it covers.
//
// From its creation until it is first shown, every font set on it or its
// children is the layout's (see DesignFonts): the layout is built then.
class FormWindow : public QWidget
{
    Q_OBJECT
    // The window's icon, one of the program's pictures, named by the layout.
    Q_PROPERTY(QString iconFile READ iconFile WRITE setIconFile)

public:
    explicit FormWindow(QWidget *parent = nullptr);
    ~FormWindow() override;

    QString iconFile() const { return iconFile_; }
    void setIconFile(const QString &file);

    // The caption; while it is empty the platform shows the application's
    // display name, so a task bar keeps naming the program.
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    int outerWidth() const;
    int outerHeight() const;
    QSize outerSize() const;

    QColor color() const;
    void setColor(const QColor &color);

    // Shows the window for the first time with its current size taken as the
    // outer size, centred on the primary screen, but with its top-left corner
    // never off the screen's available area.
    void showCentred();

    // Drops the frame, the title bar and its buttons.
    void setBorderless();
    bool borderless() const;

    // Places the window by its outer rectangle in screen coordinates. A
    // borderless window given its whole screen takes the window manager's
    // full-screen state, so panels and task bars do not stay above it.
    void setOuterBounds(const QRect &bounds);

    // The primary screen's rectangle in the desktop's coordinates, which
    // need not start at 0, 0 (a primary monitor right of another).
    QRect screenBounds() const;

    // With the pointer hidden it cannot be seen over the window, its drawn
    // elements and labels; a child that sets a cursor of its own keeps it.
    void setPointerHidden(bool hidden);

    // A length of the layout in this window's pixels: Qt scales the whole
    // window for the screen's density itself, so it stays as it is.
    int scaled(int designPixels) const { return designPixels; }

    // Says the sentence (one of rules/spoken.h) to the player's screen
    // reader, in the player's language; with the target's place put in.
    void announce(const char *sentence);
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size);

    // A left double-click on the window's own surface: the elements on it
    // (target, labels, panel) keep theirs.
    std::function<void()> OnDblClick;
    // The primary screen changed its size, or another screen became primary.
    std::function<void()> OnScreenChange;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The frame's margins as a player sees them (see VisibleFrame), and as
    // the window manager reports them.
    QMargins currentFrameMargins() const;
    QMargins reportedFrameMargins() const;
    // Where Qt must put the window for its visible frame to start at `visibleTopLeft`.
    QPoint framePosition(const QPoint &visibleTopLeft, const QMargins &visible) const;
    void fitClientToFrame();
    void lookAgain() const;
    void watchScreen(QScreen *screen);
    void screenChanged();

    QSize outerSize_;
    // Where the frame was meant to go, until the frame has been fitted once.
    std::optional<QPoint> pendingFramePos_;
    QMargins fittedMargins_;
    mutable QMargins reportedMargins_;
    mutable std::optional<QMargins> visibleMargins_;
    // How often the frame was read before the window manager had drawn it.
    mutable int frameLooks_ = 0;
    mutable bool settling_ = false;  // a look at the frame is due
    static constexpr int kFrameLooks = 20;
    QColor color_;
    QString iconFile_;
    QMetaObject::Connection screenWatch_;
    // Made with the first announcement, after the layout's components.
    Announcer *announcer();
    Announcer *announcer_ = nullptr;
    std::unique_ptr<DesignFonts> designFonts_;
};

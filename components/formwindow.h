// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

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
// windowed children do not inherit.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(QWidget *parent = nullptr);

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

    // Places the window by its outer rectangle in screen coordinates. A
    // borderless window given its whole screen takes the window manager's
    // full-screen state, so panels and task bars do not stay above it.
    void setOuterBounds(const QRect &bounds);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins currentFrameMargins() const;
    void fitClientToFrame();

    QSize outerSize_;
    // Where the frame was meant to go, until the frame has been fitted once.
    std::optional<QPoint> pendingFramePos_;
    QMargins fittedMargins_;
    QColor color_;
};

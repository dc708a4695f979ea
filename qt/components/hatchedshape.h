// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// A rectangle drawn as an outline of penWidth pixels lying wholly inside the
// widget's bounds, filled with a brush pattern whose gaps stay transparent so
// the window's colour shows through. The whole rectangle, gaps included,
// takes the mouse: a press of one of mouseDownButtons (and the press half of
// a double-click) is reported through OnMouseDown the moment it goes down.
class HatchedShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)

public:
    explicit HatchedShape(QWidget *parent = nullptr);

    // The buttons that make a mouse-down: left, right and middle. The side
    // buttons of a five-button mouse (Qt's Back and Forward) are not among
    // them, any more than the wheel is.
    static constexpr Qt::MouseButtons mouseDownButtons =
        Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor &color);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor &color);
    Qt::BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(Qt::BrushStyle style);

    // Its place in the parent, by the names every front end gives it.
    int left() const { return x(); }
    int top() const { return y(); }

    // The button, the modifier keys and where in the shape.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
};

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "hatchedshape.h"

#include <QMouseEvent>
#include <QPainter>

HatchedShape::HatchedShape(QWidget *parent) : QWidget(parent) {}

void HatchedShape::setPenColor(const QColor &color)
{
    penColor_ = color;
    update();
}

void HatchedShape::setPenWidth(int width)
{
    penWidth_ = width;
    update();
}

void HatchedShape::setBrushColor(const QColor &color)
{
    brushColor_ = color;
    update();
}

void HatchedShape::setBrushStyle(Qt::BrushStyle style)
{
    brushStyle_ = style;
    update();
}

void HatchedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, QBrush(brushColor_, brushStyle_));
    // The outline as four bands, so it never spills outside the bounds the way
    // a centred wide pen stroke would.
    const int w = penWidth_;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), penColor_);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), penColor_);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), penColor_);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), penColor_);
}

void HatchedShape::mousePressEvent(QMouseEvent *event)
{
    // Qt turns the second press of a double-click into a double-click event
    // whose default handler lands here too, so both presses count.
    event->accept();
    if (mouseDownButtons.testFlag(event->button()) && OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    }
}

void HatchedShape::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

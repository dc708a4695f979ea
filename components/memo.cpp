// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {
// Paints a text box by hand: the base colour, then the text clipped to the inside, then the
// two-pixel edge. The setters only store a value and ask for a repaint; lines are broken anew in
// each paint, so they follow the current width and font. Lines advance by one fixed step, whatever
// faces they are drawn in.
constexpr int kEdge = 2;
// From the outer edge to the text: where an edit box with a one-pixel frame
// puts it.
constexpr int kTextInset = 5;
// The classic desktop's shades of the sunken edge.
const QColor kOuterTopLeft(128, 128, 128);
const QColor kInnerTopLeft(64, 64, 64);
const QColor kInnerBottomRight(212, 208, 200);
const QColor kOuterBottomRight(255, 255, 255);
}  // namespace

Memo::Memo(QWidget *parent) : QFrame(parent) {}

void Memo::setPlainText(const QString &text)
{
    text_ = text;
    update();
}

void Memo::setLineHeight(int pixels)
{
    lineHeight_ = pixels;
    update();
}

void Memo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect(), palette().color(group, QPalette::Base));
    paintText(painter);
    paintEdge(painter);
}

void Memo::paintText(QPainter &painter) const
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Text));
    const QRectF inside = QRectF(rect()).adjusted(kEdge, kEdge, -kEdge, -kEdge);
    painter.setClipRect(inside);
    const QFontMetricsF metrics(font());
    const qreal width = rect().width() - 2 * kTextInset;
    // Zero or less falls back to the font's own spacing.
    const qreal step = lineHeight_ > 0 ? lineHeight_ : metrics.lineSpacing();
    // Every line's baseline lies where the font's ascent puts the first one.
    qreal top = kTextInset;
    for (const QString &paragraph : text_.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.beginLayout();
        // An empty paragraph still yields one line, so blank lines keep their height.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A taller fallback face raises line.ascent(): with 12 from the font and 15 from the
            // line, the line moves up 3 and its baseline stays at top + 12.
            line.setPosition(QPointF(0, top + metrics.ascent() - line.ascent()));
            top += step;
        }
        layout.endLayout();
        // Only the left inset is added here; the top one is already in each line's position.
        layout.draw(&painter, QPointF(kTextInset, 0));
    }
    // The edge lies outside the clip, so paintEdge needs it off.
    painter.setClipping(false);
}

void Memo::paintEdge(QPainter &painter) const
{
    const QRect r = rect();
    auto topLeft = [&](const QRect &band, const QColor &c) {
        // Stops one pixel short of the corner, which belongs to bottomRight: a 10-pixel band is
        // covered from 0 to 8.
        painter.fillRect(QRect(band.left(), band.top(), band.width() - 1, 1), c);
        painter.fillRect(QRect(band.left(), band.top(), 1, band.height() - 1), c);
    };
    auto bottomRight = [&](const QRect &band, const QColor &c) {
        painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), c);
        painter.fillRect(QRect(band.right(), band.top(), 1, band.height()), c);
    };
    bottomRight(r, kOuterBottomRight);
    topLeft(r, kOuterTopLeft);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    bottomRight(inner, kInnerBottomRight);
    topLeft(inner, kInnerTopLeft);
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <QEvent>
#include <QPainter>
#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextFrame>

namespace {
constexpr int kEdge = 2;
// From the outer edge to the text: a one-pixel frame and Qt's 4-pixel
// document margin.
constexpr int kTextInset = 5;
// The classic desktop's shades of the sunken edge.
const QColor kOuterTopLeft(128, 128, 128);
const QColor kInnerTopLeft(64, 64, 64);
const QColor kInnerBottomRight(212, 208, 200);
const QColor kOuterBottomRight(255, 255, 255);
}  // namespace

Memo::Memo(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(kEdge, kEdge, kEdge, kEdge);
}

void Memo::setLineHeight(int pixels)
{
    lineHeight_ = pixels;
    applyLineHeight();
}

void Memo::setPlainText(const QString &text)
{
    QTextEdit::setPlainText(text);
    applyLineHeight();
}

void Memo::applyLineHeight()
{
    QTextBlockFormat format;
    QTextFrameFormat margins = document()->rootFrame()->frameFormat();
    margins.setMargin(kTextInset - kEdge);
    if (lineHeight_ > 0) {
        format.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
        // A fixed-height line puts its baseline four fifths down; lower the
        // text by what that takes off the font's ascent, so the first line
        // stays where the font's own spacing puts it.
        margins.setTopMargin(margins.topMargin() + QFontMetricsF(font()).ascent() - lineHeight_ * 0.8);
    } else {
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    }
    document()->rootFrame()->setFrameFormat(margins);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

void Memo::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyLineHeight();
}

bool Memo::event(QEvent *event)
{
    const bool handled = QTextEdit::event(event);
    // The viewport covers all but the edge; the memo itself paints the edge.
    if (event->type() == QEvent::Paint) {
        QPainter p(this);
        const QRect r = rect();
        auto topLeft = [&](const QRect &band, const QColor &c) {
            p.fillRect(QRect(band.left(), band.top(), band.width() - 1, 1), c);
            p.fillRect(QRect(band.left(), band.top(), 1, band.height() - 1), c);
        };
        auto bottomRight = [&](const QRect &band, const QColor &c) {
            p.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), c);
            p.fillRect(QRect(band.right(), band.top(), 1, band.height()), c);
        };
        bottomRight(r, kOuterBottomRight);
        topLeft(r, kOuterTopLeft);
        const QRect inner = r.adjusted(1, 1, -1, -1);
        bottomRight(inner, kInnerBottomRight);
        topLeft(inner, kInnerTopLeft);
    }
    return handled;
}

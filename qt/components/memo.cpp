// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace {
// Two one-pixel rings from paintEdge fill this width. paintText clips its text to the area inside
// them, and offsetAt answers -1 for a point on them.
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
    // Setting the same text again causes neither a repaint nor a screen reader event.
    if (text == text_)
        return;
    // text_ holds the new text before the event goes out, so a listener that reads the memo in
    // response gets the new text; the event itself needs both.
    const QString old = std::exchange(text_, text);
    // Asking for the event's interface builds one; with no screen reader about, nobody needs it.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text_);
        QAccessible::updateAccessibility(&changed);
    }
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
    // Chosen by the enabled state alone, so the colours stay the same when the window loses
    // activation.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect(), palette().color(group, QPalette::Base));
    paintText(painter);
    paintEdge(painter);
}

// Calls visit(layout, start) for every paragraph, its lines placed as they are
// painted (less the inset); start is where the paragraph begins in the text.
template <typename Visit>
void Memo::layOutParagraphs(Visit visit) const
{
    const QFontMetricsF metrics(font());
    const qreal width = rect().width() - 2 * kTextInset;
    // Zero or a negative height falls back to the font's own spacing.
    const qreal step = lineHeight_ > 0 ? lineHeight_ : metrics.lineSpacing();
    // Every line's baseline lies where the font's ascent puts the first one.
    qreal top = kTextInset;
    int start = 0;
    // An empty text still yields one empty paragraph, and a blank paragraph still gets one line,
    // so it takes up a full step.
    for (const QString &paragraph : text_.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A line's own ascent can differ from the font's, as when a fallback face supplies
            // some glyphs. With top 5, a font ascent of 12 and a line ascent of 14, the line goes
            // to y 3 and its baseline to 17, where a plain line has it.
            line.setPosition(QPointF(0, top + metrics.ascent() - line.ascent()));
            top += step;
        }
        layout.endLayout();
        visit(std::as_const(layout), start);
        // The extra one is the line break that split() dropped: in "ab\ncd" the second paragraph
        // starts at 3.
        start += paragraph.size() + 1;
    }
}

void Memo::paintText(QPainter &painter) const
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Text));
    painter.setClipRect(QRectF(rect()).adjusted(kEdge, kEdge, -kEdge, -kEdge));
    // Only the left inset is added here; the top inset is already in each line's y.
    layOutParagraphs([&](const QTextLayout &layout, int) { layout.draw(&painter, QPointF(kTextInset, 0)); });
    painter.setClipping(false);
}

QRect Memo::characterRect(int offset) const
{
    QRectF box;
    layOutParagraphs([&](const QTextLayout &layout, int start) {
        const int at = offset - start;
        // An offset equal to the paragraph's length is its line break, or the end of the whole
        // text. In "ab\ncd" offset 2 belongs to the first paragraph and gives -1 in the second. An
        // offset outside the text matches no paragraph, and the result is a null rectangle.
        if (at < 0 || at > layout.text().size())
            return;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const bool last = i == layout.lineCount() - 1;
            // Where a paragraph wraps after 10 characters, offset 10 belongs to the second line.
            // The last line also takes the end position, which lies past every line's range.
            if (at < line.textStart() + line.textLength() || last) {
                const qreal left = line.cursorToX(at);
                const qreal right = at < layout.text().size() ? line.cursorToX(at + 1) : left;
                box = QRectF(kTextInset + left, line.y(), right - left, line.height());
                return;
            }
        }
    });
    return box.toRect();
}

int Memo::offsetAt(QPoint point) const
{
    if (!rect().adjusted(kEdge, kEdge, -kEdge, -kEdge).contains(point))
        return -1;
    int offset = -1;
    layOutParagraphs([&](const QTextLayout &layout, int start) {
        for (int i = 0; i < layout.lineCount() && offset < 0; ++i) {
            const QTextLine line = layout.lineAt(i);
            // The box ends with the line's text, so a point to the right of a short line finds no
            // character.
            const QRectF ink(kTextInset + line.x(), line.y(), line.naturalTextWidth(), line.height());
            if (ink.contains(point))
                offset = start + line.xToCursor(point.x() - kTextInset, QTextLine::CursorOnCharacter);
        }
    });
    return offset;
}

void Memo::paintEdge(QPainter &painter) const
{
    const QRect r = rect();
    auto topLeft = [&](const QRect &band, const QColor &c) {
        // One pixel short, as is the left band below, so that the top right and bottom left
        // corners keep bottomRight's colour: in a band 100 wide this covers x 0 to 98.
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

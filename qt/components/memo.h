// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QFrame>
#include <QString>

// The instructions' box: lines of text in the classic sunken edit frame, two
// pixels, dark grey over black at the top and left, light grey inside white
// at the bottom and right. Qt's styles draw a flat or softly shaded line
// instead, and even its Windows panel frame takes the current palette's
// greys, so the memo draws the edge itself.
//
// The box is never editable: the game only shows it disabled, so it takes no
// focus, selection or input, and needs none of a text editor's machinery
// (whose document and scroll area would cost start-up time and memory). Its
// lines follow one another at the layout's text height, the height the fixed
// size was designed for: with the taller line spacing of the faces that stand
// in for the designed one, the last line would run into the bottom edge. A
// line wider than the box wraps, as in an edit box.
//
// Screen readers get the text as a read-only text box's (see accessibility.h):
// where each character lies comes from the same layout the painting uses.
class Memo : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText)
    Q_PROPERTY(int lineHeight READ lineHeight WRITE setLineHeight)

public:
    explicit Memo(QWidget *parent = nullptr);

    QString toPlainText() const { return text_; }
    void setPlainText(const QString &text);

    // Pixels from one line's top to the next; 0 leaves the font's spacing.
    int lineHeight() const { return lineHeight_; }
    void setLineHeight(int pixels);

    // Where the character at `offset` in the text is painted, in the memo's
    // coordinates; a line break is an empty box at the end of its line.
    QRect characterRect(int offset) const;
    // The offset of the character painted at `point`, or -1 where there is none.
    int offsetAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintEdge(QPainter &painter) const;
    void paintText(QPainter &painter) const;
    template <typename Visit>
    void layOutParagraphs(Visit visit) const;

    QString text_;
    int lineHeight_ = 0;
};

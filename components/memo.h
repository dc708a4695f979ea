// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QTextEdit>

// A multi-line text box in the classic sunken edit frame: two pixels, dark
// grey over black at the top and left, light grey inside white at the bottom
// and right. Qt's styles draw a flat or softly shaded line instead, and even
// its Windows panel frame takes the current palette's greys, so the memo
// draws the edge itself.
//
// Its text lies at the same distance from the outer edge as in a Qt text box
// with a one-pixel frame, and its lines follow one another at the layout's
// text height, the height the fixed size was designed for: with the taller
// line spacing of the faces that stand in for the designed one, the last
// line would run into the bottom edge.
class Memo : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int lineHeight READ lineHeight WRITE setLineHeight)

public:
    explicit Memo(QWidget *parent = nullptr);

    // Pixels from one line's top to the next; 0 leaves the font's spacing.
    int lineHeight() const { return lineHeight_; }
    void setLineHeight(int pixels);

    // Sets the text, laid out at the line height.
    void setPlainText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLineHeight();

    int lineHeight_ = 0;
};

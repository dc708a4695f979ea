// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QIcon>
#include <QPushButton>
#include <functional>

// A push button whose picture comes from one strip of equally wide images
// side by side: the first for the normal state, the second (if any) for the
// disabled state. The picture shows left of the caption. Every resolution the
// strip comes in (a file and its @2x twin) is split alike, so the picture
// stays sharp on a high-density screen.
//
// The focused button is its window's default, as on the classic desktop:
// Enter and keypad Enter press it just as Space does. Qt gives a push button
// that only inside a dialog (its autoDefault), so the button asks for it.
class GlyphButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(int numGlyphs READ numGlyphs WRITE setNumGlyphs)

public:
    explicit GlyphButton(QWidget *parent = nullptr);

    // The strip's file; its @2x twin is used on high-density screens.
    QString glyph() const { return glyphFile_; }
    void setGlyph(const QString &file);
    void setGlyph(const QIcon &strip);
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int count);

    // A click: the mouse, or Space or Enter while it has the focus.
    std::function<void()> OnClick;

private:
    void rebuildIcon();

    QString glyphFile_;
    QIcon glyph_;
    int numGlyphs_ = 1;
};

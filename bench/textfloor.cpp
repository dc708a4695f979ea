// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The text floor: the least Qt Widgets program that shows what the game's
// opening window shows in text. Every visible text of the layout, at its place,
// in the face and pixel size the game shows it in, with Qt's default calls
// only: one label per text, the window's face as the application's font. The
// benchmark holds the game's start-up to this program's.
#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "uitexts.h"

namespace {
QFont faceOf(const UiText &t)
{
    QFont font;
    font.setFamilies(QString::fromUtf8(t.faces).split(QLatin1Char(',')));
    font.setPixelSize(t.pixelSize);
    font.setBold(t.bold);
    font.setItalic(t.italic);
    return font;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(faceOf(kUiTexts[0]));
    QWidget window;
    window.resize(kUiWindowWidth, kUiWindowHeight);
    for (const UiText &t : kUiTexts) {
        auto *label = new QLabel(QString::fromUtf8(t.text), &window);
        if (t.kind == UiText::Label)
            label->move(t.x, t.y);  // shown, it takes its text's size, like the game's labels
        else
            label->setGeometry(t.x, t.y, t.width, t.height);
        if (faceOf(t) != QApplication::font())
            label->setFont(faceOf(t));
        label->setAlignment(t.kind == UiText::Button ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
    window.show();
    return app.exec();
}

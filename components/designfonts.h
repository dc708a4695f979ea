// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QString>

class QFont;
class QWidget;

// The window's faces are the classic Windows ones. Teaches Qt the nearest
// faces a Linux desktop has for each, in order of preference.
void installFontSubstitutes();

// The face this desktop shows for a face of the layout: the face itself when
// it is installed, else the first installed substitute, else the name as given.
QString installedFace(const QString &family);

// The layout gives font sizes in points as designed at 96 pixels per inch,
// and its geometry in pixels. Turns a font set on the widget itself into the
// pixel height it stands for, so the text keeps fitting the fixed geometry
// whatever the desktop's logical DPI is. Widgets call it as soon as their
// font is set, before any text is measured or laid out with the point size.
void useDesignPixelFont(QWidget *widget);

// Makes the window's design face, in its pixel size, the application's font,
// before any widget exists: otherwise Qt loads the desktop's default face
// for widgets that measure text before the window's own font reaches them.
void useDesignApplicationFont(const QFont &windowFont);

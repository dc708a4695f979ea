// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>
#include <QString>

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
// whatever the desktop's logical DPI is.
void useDesignPixelFont(QWidget *widget);

// The one place that applies the design fonts: while it lives, every font
// set on a widget is converted by useDesignPixelFont the moment it is set,
// before the widget sees the change, so no label ever measures its text
// in a face or size the layout did not mean (asking for the designed face
// by name costs a search through every installed font). A window's font
// becomes the application's too. Held around the building of a layout.
class DesignFonts : public QObject
{
    Q_OBJECT

public:
    DesignFonts();
    ~DesignFonts() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

#include <QPixmap>

GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent) {}

void GlyphButton::setGlyph(const QIcon &strip)
{
    glyph_ = strip;
    rebuildIcon();
}

void GlyphButton::setNumGlyphs(int count)
{
    numGlyphs_ = qMax(1, count);
    rebuildIcon();
}

void GlyphButton::rebuildIcon()
{
    const QList<QSize> sizes = glyph_.availableSizes();
    if (sizes.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    QIcon icon;
    QSize smallest = sizes.first();
    for (const QSize &size : sizes) {
        const QPixmap strip = glyph_.pixmap(size, 1.0);
        const int width = strip.width() / numGlyphs_;
        icon.addPixmap(strip.copy(0, 0, width, strip.height()), QIcon::Normal);
        if (numGlyphs_ > 1)
            icon.addPixmap(strip.copy(width, 0, width, strip.height()), QIcon::Disabled);
        if (size.width() < smallest.width())
            smallest = size;
    }
    setIconSize(QSize(smallest.width() / numGlyphs_, smallest.height()));
    setIcon(icon);
}

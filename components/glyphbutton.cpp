// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

#include <QPixmap>

#include "picture.h"

// Cuts a horizontal strip of pictures into a button icon, the first part for the normal state and
// the second for the disabled one. Each setter ends in rebuildIcon, so strip and part count may
// arrive in either order.
GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(true);
}

void GlyphButton::setGlyph(const QString &file)
{
    glyphFile_ = file;
    setGlyph(loadPicture(file));
}

void GlyphButton::setGlyph(const QIcon &strip)
{
    glyph_ = strip;
    rebuildIcon();
}

void GlyphButton::setNumGlyphs(int count)
{
    // At least 1, since rebuildIcon divides by it.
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
    // loadPicture adds the plain picture before its @2x twin, so the first size is the plain
    // strip's: 32x16 with two glyphs gives 16x16 parts.
    const QSize strip = sizes.first();
    const QSize part(strip.width() / numGlyphs_, strip.height());
    QIcon icon;
    QList<QSize> taken;
    // The strip may come in several resolutions, which the icon hands out
    // only when asked for the ratio.
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        const QPixmap image = glyph_.pixmap(strip, ratio);
        if (image.isNull() || taken.contains(image.size()))
            continue;
        taken << image.size();
        const int width = image.width() / numGlyphs_;
        icon.addPixmap(image.copy(0, 0, width, image.height()), QIcon::Normal);
        // With a single glyph, Qt derives the disabled look itself.
        if (numGlyphs_ > 1)
            icon.addPixmap(image.copy(width, 0, width, image.height()), QIcon::Disabled);
    }
    setIconSize(part);
    setIcon(icon);
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

#include <QIconEngine>
#include <QPixmap>

#include "picture.h"

namespace {
// One image of the strip, cut out when it is drawn, in the resolution the
// screen asks for: the first image for the normal state, the second (if
// any) for the disabled state.
class GlyphEngine : public QIconEngine
{
public:
    GlyphEngine(const QIcon &strip, int count) : strip_(strip), count_(count) {}

    QSize partSize() const
    {
        // The strip's first listed size sets the layout size; a 32 x 16 strip of two images gives
        // parts of 16 x 16.
        const QSize strip = strip_.availableSizes().value(0);
        return QSize(strip.width() / count_, strip.height());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The size asked for is ignored: the whole strip is fetched at its own size and only the
        // scale picks the resolution. The cut is then measured on the pixmap received, so if a 32
        // x 16 strip of two comes back as 64 x 32 at scale 2, the disabled image is copied from x
        // = 32, 32 pixels wide.
        const QSize part = partSize();
        const QPixmap image = strip_.pixmap(QSize(part.width() * count_, part.height()), scale);
        const int width = image.width() / count_;
        // A strip of one image shows that same image when disabled.
        const int index = mode == QIcon::Disabled && count_ > 1 ? 1 : 0;
        return image.copy(index * width, 0, width, image.height());
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintScaled(*this, painter, rect, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return partSize().boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {partSize()}; }
    QString key() const override { return QStringLiteral("GlyphEngine"); }
    QIconEngine *clone() const override { return new GlyphEngine(strip_, count_); }

private:
    QIcon strip_;
    int count_;
};
}  // namespace

GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at each click, so the handler may be set or replaced at any time.
        if (OnClick)
            OnClick();
    });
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
    // partSize() divides by the count, so it must not fall below 1.
    numGlyphs_ = qMax(1, count);
    rebuildIcon();
}

void GlyphButton::rebuildIcon()
{
    // Without a listed size there is nothing to measure or cut, so the button shows no picture.
    if (glyph_.isNull() || glyph_.availableSizes().isEmpty()) {
        setIcon(QIcon());
        return;
    }
    // The engine keeps its own copy of the strip and count, so a change to either needs a new one.
    // The QIcon below takes ownership of it.
    auto *engine = new GlyphEngine(glyph_, numGlyphs_);
    setIconSize(engine->partSize());
    setIcon(QIcon(engine));
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {
QPixmap readPng(const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

// The file of the drawing made for `scale` device pixels per pixel.
QString drawingOf(const QString &path, int scale)
{
    QString name = path;
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return name;
}

// The scales a picture may have drawings for besides its own, 1.
constexpr int kLargestScale = 3;

// Up to Qt 6.7 an engine is asked for a size in device pixels; from 6.8 on
// in the window's own pixels, with the scale beside it.
QSize devicePixels(const QSize &size, qreal scale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return (QSizeF(size) * scale).toSize();
#else
    Q_UNUSED(scale);
    return size;
#endif
}

// The picture in the resolutions it is drawn in, each read when first asked for.
class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(const QString &path) : path_(path) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The caller gives the pixmap its ratio. A screen between two drawings'
    // scales gets the larger drawing made smaller: drawn larger than it is,
    // a drawing goes soft.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize wanted = devicePixels(size, scale);
        QPixmap pixmap = readPng(drawingFor(scale));
        if (pixmap.isNull() || !wanted.isValid() ||
            (pixmap.width() <= wanted.width() && pixmap.height() <= wanted.height()))
            return pixmap;
        return pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintScaled(*this, painter, rect, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = readPng(path_).size();
        return own.width() <= size.width() && own.height() <= size.height()
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }

    // The larger drawings only where a screen would use them.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (const QPixmap normal = readPng(path_); !normal.isNull())
            sizes << normal.size();
        for (int scale = 2; scale <= kLargestScale && qApp->devicePixelRatio() > scale - 1; ++scale) {
            if (QFile::exists(drawingOf(path_, scale)))
                sizes << readPng(drawingOf(path_, scale)).size();
        }
        return sizes;
    }

    bool isNull() override { return readPng(path_).isNull(); }
    QString key() const override { return QStringLiteral("PictureEngine"); }
    QIconEngine *clone() const override { return new PictureEngine(path_); }

private:
    // The smallest drawing made for at least `scale`, else the largest there is.
    QString drawingFor(qreal scale) const
    {
        QString found = path_;
        for (int s = 2; s <= kLargestScale && scale > s - 1; ++s) {
            if (QFile::exists(drawingOf(path_, s)))
                found = drawingOf(path_, s);
        }
        return found;
    }

    QString path_;
};
}  // namespace

void paintScaled(QIconEngine &engine, QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QPixmap pixmap = engine.scaledPixmap(rect.size(), mode, state, ratio);
#else
    QPixmap pixmap = engine.scaledPixmap(rect.size() * ratio, mode, state, ratio);
#endif
    pixmap.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, pixmap);
}

QIcon loadPicture(const QString &path)
{
    return QIcon(new PictureEngine(path));
}

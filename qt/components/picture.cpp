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

QString twinOf(const QString &path)
{
    QString twin = path;
    twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return twin;
}

// The picture in one or two resolutions, each read when first asked for.
class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(const QString &path) : path_(path), twin_(twinOf(path)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels; the caller gives the pixmap its ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        QPixmap pixmap = scale > 1.0 && hasTwin() ? readPng(twin_) : readPng(path_);
        if (pixmap.isNull() || !size.isValid() || (pixmap.width() <= size.width() && pixmap.height() <= size.height()))
            return pixmap;
        return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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

    // The twin only where a screen would use it.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (const QPixmap normal = readPng(path_); !normal.isNull())
            sizes << normal.size();
        if (qApp->devicePixelRatio() > 1.0 && hasTwin())
            sizes << readPng(twin_).size();
        return sizes;
    }

    bool isNull() override { return readPng(path_).isNull(); }
    QString key() const override { return QStringLiteral("PictureEngine"); }
    QIconEngine *clone() const override { return new PictureEngine(path_); }

private:
    bool hasTwin() const { return QFile::exists(twin_); }

    QString path_;
    QString twin_;  // the @2x file's name, whether or not there is one
};
}  // namespace

void paintScaled(QIconEngine &engine, QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap pixmap = engine.scaledPixmap(rect.size() * ratio, mode, state, ratio);
    pixmap.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, pixmap);
}

QIcon loadPicture(const QString &path)
{
    return QIcon(new PictureEngine(path));
}

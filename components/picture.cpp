// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "picture.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {
// Reads a PNG, and its @2x twin if there is one, into a single icon; an unreadable main picture
// gives an empty icon.
QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
}  // namespace

QIcon loadPicture(const QString &path)
{
    QIcon icon;
    const QPixmap normal = readPng(path);
    if (normal.isNull())
        return icon;
    icon.addPixmap(normal);
    QString twin = path;
    twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (QFile::exists(twin)) {
        QPixmap sharp = readPng(twin);
        // A 64x32 twin thus counts as 32x16 at double density.
        sharp.setDevicePixelRatio(2.0);
        icon.addPixmap(sharp);
    }
    return icon;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QIcon>
#include <QString>

class QIconEngine;
class QPainter;

// One of the program's own PNG pictures, with its @2x and @3x drawings where
// there are some, for sharp drawing on high-density screens.
//
// QIcon and QPixmap find the decoder by asking every image format plugin
// installed, which loads them all (and libraries such as libjpeg) although
// PNG is built into Qt. The pictures are known to be PNG, so they are read
// with the built-in decoder directly. Each file is read once, when it is
// first drawn, and a larger drawing only where a screen has more device
// pixels per pixel than the one below: at scale 1 none is read. The picture looks the same in
// every mode; a strip of state images is split by GlyphButton.
QIcon loadPicture(const QString &path);

// Draws an icon engine's picture into rect at the painter's device pixel
// ratio, for engines that make their pixmaps on demand.
void paintScaled(QIconEngine &engine, QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state);

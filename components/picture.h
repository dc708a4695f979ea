// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QIcon>
#include <QString>

// Loads one of the program's own PNG pictures, with its @2x twin where there
// is one, for sharp drawing on high-density screens.
//
// QIcon and QPixmap find the decoder by asking every image format plugin
// installed, which loads them all (and libraries such as libjpeg) although
// PNG is built into Qt. The pictures are known to be PNG, so they are read
// with the built-in decoder directly.
QIcon loadPicture(const QString &path);

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QColor>
#include <QObject>

#include "beep.h"
#include "clock.h"

// What the game's window takes from Qt besides its components: the types its
// handlers are called with, the design's colours, the clock (clock.h) and the
// beep (beep.h). Every front end has a glue.h with these names (docs/glue.md).

// The sender of an event: the component it happened to.
using TObject = QObject;
using TMouseButton = Qt::MouseButton;
// The modifier keys held down with a mouse button.
using TShiftState = Qt::KeyboardModifiers;

inline const QColor clBlack = Qt::black;

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "beep.h"
#include "clock.h"
#include "hatchedshape.h"

// What the game's window takes from the page besides its components: the
// types its handlers are called with, the design's colours, the clock
// (clock.h) and the beep (beep.h). Every front end has a glue.h with these
// names (docs/glue.md).

// The sender of an event: the component it happened to. Nothing reads it.
using TObject = void;
using TMouseButton = MouseButton;
// The modifier keys held down with a mouse button: Element::kShift | kControl | ...
using TShiftState = unsigned;

constexpr unsigned clBlack = 0x000000;

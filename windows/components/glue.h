// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "beep.h"
#include "clock.h"
#include "drawnelement.h"

// What the game's window takes from Win32 besides its components: the types
// its handlers are called with, the design's colours, the clock (clock.h) and
// the beep (beep.h). Every front end has a glue.h with these names
// (docs/glue.md).

// The sender of an event: the component it happened to. Nothing reads it.
using TObject = void;
using TMouseButton = MouseButton;
// The modifier keys held down with a mouse button: MK_SHIFT, MK_CONTROL, ...
using TShiftState = UINT;

constexpr COLORREF clBlack = RGB(0, 0, 0);

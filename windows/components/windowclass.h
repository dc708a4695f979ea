// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

// Registers one of the program's window classes: its procedure, the arrow
// pointer, and a style and background brush where the class wants them.
// Each kind of window calls it once, before its first window is created.
ATOM registerWindowClass(const wchar_t *name, WNDPROC procedure, UINT style = 0, HBRUSH background = nullptr);

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowclass.h"

// Fills a zeroed class description from the arguments and registers it.
ATOM registerWindowClass(const wchar_t *name, WNDPROC procedure, UINT style, HBRUSH background)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = procedure;
    // CreateWindowExW looks the class up by name and instance, so the creating code passes this
    // same module handle.
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

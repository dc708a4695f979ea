// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "dpi.h"

namespace {

// Answers DPI questions through user32 functions looked up by name, each once and kept in a
// static, and falls back on the screen's own DPI where the lookup finds nothing. Placement then
// scales a design rectangle by the DPI the caller passes in.
template <typename Function>
Function user32Function(const char *name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace

int dpiOfWindow(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFn>("GetDpiForWindow");
    // A null window or an answer of 0 also ends at the system DPI.
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window))
            return int(dpi);
    return systemDpi();
}

void placeScaled(HWND child, const layout::Rect &design, int dpi)
{
    SetWindowPos(child, nullptr, scaled(design.left, dpi), scaled(design.top, dpi), scaled(design.width, dpi),
                 scaled(design.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

int systemMetricForDpi(int index, int dpi)
{
    using GetSystemMetricsForDpiFn = int(WINAPI *)(int, UINT);
    static const auto forDpi = user32Function<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    if (forDpi)
        return forDpi(index, UINT(dpi));
    // The plain metric is for the system DPI, so 32 at 96 becomes 48 at 144.
    return MulDiv(GetSystemMetrics(index), dpi, systemDpi());
}

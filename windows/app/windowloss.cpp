// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowloss.h"

#include <commctrl.h>

#include <cstdio>

namespace {
// Where Wine's X11 driver keeps the id of a window's X window.
const wchar_t kXWindow[] = L"__wine_x11_whole_window";
constexpr UINT_PTR kSubclass = 0x4e4c;  // this unit's own, among the window's subclasses
constexpr UINT_PTR kCheck = 0x4e4c;     // a one-shot timer id of its own
// Wine handles the X server's events in batches: the loss of the focus comes
// before the window's destruction is handled. Checked once, a moment later.
constexpr UINT kCheckDelayMs = 100;
}  // namespace

WindowLoss::WindowLoss(HWND window) : window_(window), onX_(GetPropW(window, kXWindow) != nullptr)
{
    if (onX_)
        SetWindowSubclass(window_, &WindowLoss::watch, kSubclass, reinterpret_cast<DWORD_PTR>(this));
}

WindowLoss::~WindowLoss()
{
    if (onX_ && IsWindow(window_))
        RemoveWindowSubclass(window_, &WindowLoss::watch, kSubclass);
}

bool WindowLoss::lost() const
{
    return IsWindowVisible(window_) && GetPropW(window_, kXWindow) == nullptr;
}

LRESULT CALLBACK WindowLoss::watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR self)
{
    if (message == WM_ACTIVATEAPP && !wParam) {
        SetTimer(hwnd, kCheck, kCheckDelayMs, nullptr);
    } else if (message == WM_TIMER && wParam == kCheck) {
        KillTimer(hwnd, kCheck);
        if (reinterpret_cast<const WindowLoss *>(self)->lost()) {
            std::fputs("nocturo: the game's window was destroyed by another program; ending.\n", stderr);
            std::fflush(stderr);
            // Not a normal exit: the window's teardown would work on an X
            // window that no longer exists.
            ExitProcess(1);
        }
        return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "heldbounds.h"

namespace {
// Posted to the window to ask for the held bounds again.
constexpr UINT kHoldBounds = WM_APP + 1;
// Enough for a window manager that is still busy with the old frame; not a
// fight with one that will not let the window have the screen.
constexpr int kMostReasserts = 3;

void place(HWND window, const RECT &r, UINT flags)
{
    SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}
}  // namespace

void HeldBounds::hold(HWND window, const RECT &bounds)
{
    bounds_ = bounds;
    reasserted_ = 0;
    place(window, bounds, SWP_FRAMECHANGED);
}

std::optional<LRESULT> HeldBounds::handle(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message == kHoldBounds) {
        if (bounds_)
            place(window, *bounds_, 0);
        return 0;
    }
    if (message == WM_WINDOWPOSCHANGED && bounds_) {
        const auto *position = reinterpret_cast<const WINDOWPOS *>(lParam);
        RECT now;
        GetWindowRect(window, &now);
        const bool movedOrSized = !(position->flags & SWP_NOSIZE && position->flags & SWP_NOMOVE);
        if (movedOrSized && !EqualRect(&now, &*bounds_) && reasserted_ < kMostReasserts) {
            ++reasserted_;
            PostMessageW(window, kHoldBounds, 0, 0);
        }
    }
    return std::nullopt;
}

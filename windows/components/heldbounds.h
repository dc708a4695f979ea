// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <optional>

// Keeps a window on the bounds it was last given. Under Wine, a window
// manager still taking the old frame off can answer with the old size after
// the playing field asked for the whole screen: the bounds are asked for
// again, outside the window manager's own move, a few times at most.
class HeldBounds
{
public:
    // Places the window by its outer rectangle and holds it there.
    void hold(HWND window, const RECT &bounds);
    // The window's message, if it is one this concerns; WM_WINDOWPOSCHANGED
    // is only watched and goes on to the window's default handling.
    std::optional<LRESULT> handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::optional<RECT> bounds_;
    int reasserted_ = 0;  // how often the bounds were asked for again since hold()
};

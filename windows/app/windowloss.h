// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

// Ends the program, with status 1 and one line on stderr, when another
// program destroys its window on the X server under Wine (xdotool
// windowclose). Wine then keeps the Win32 window and sends it nothing but the
// loss of the focus, so the game would run on with nothing on screen, for
// ever. What shows the loss is the X window's id that Wine keeps as a property
// of the window, gone with the X window: checked once after the game is
// deactivated, never on a clock of its own. On Windows itself no other
// program can destroy the window, the property never exists, and this does
// nothing. Create it after the window is shown.
class WindowLoss
{
public:
    explicit WindowLoss(HWND window);
    ~WindowLoss();
    WindowLoss(const WindowLoss &) = delete;
    WindowLoss &operator=(const WindowLoss &) = delete;

private:
    static LRESULT CALLBACK watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR self);
    bool lost() const;

    HWND window_;
    bool onX_;
};

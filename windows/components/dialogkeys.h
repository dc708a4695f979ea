// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <optional>

// The keyboard of a dialog box, which Windows gives only to dialog boxes, for
// a plain top-level window: Tab and Shift+Tab between its controls, the arrow
// keys between the controls of a group (the panel's two buttons), Enter on
// the focused push button (drawn as the default one), and the focus given
// back to the control that had it when the window is activated again,
// instead of to the window itself.
class DialogKeys
{
public:
    // Routes the dialog keys of a message taken from the queue; true if done.
    bool isDialogMessage(HWND form, MSG &message);
    // Puts the focus on the window's first control in tab order.
    void focusFirst(HWND form);
    // The window's message, if it is one this concerns.
    std::optional<LRESULT> handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND savedFocus_ = nullptr;  // the control that had the focus when the window was deactivated
};

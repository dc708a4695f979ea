// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "dialogkeys.h"

namespace {
bool isPushButton(HWND control)
{
    const auto code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}

bool takesFocus(HWND control)
{
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

// The control after (or before) this one among its siblings, in creation
// order and round the end, that can take the focus; itself if none can.
HWND sibling(HWND control, bool forward)
{
    const UINT step = forward ? GW_HWNDNEXT : GW_HWNDPREV, restart = forward ? GW_HWNDFIRST : GW_HWNDLAST;
    for (HWND next = GetWindow(control, step);; next = GetWindow(next, step)) {
        if (!next)
            next = GetWindow(control, restart);
        if (next == control || takesFocus(next))
            return next;
    }
}

// The arrow keys move the focus to the previous or next control of the same
// parent, tab stop or not, as a form does on the design's platform and as
// Qt does between the panel's buttons. IsDialogMessage would leave that to
// a dialog box's own procedure, which this window does not have.
bool moveFocusByArrow(HWND form, const MSG &message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const bool forward = message.wParam == VK_RIGHT || message.wParam == VK_DOWN;
    if (!forward && message.wParam != VK_LEFT && message.wParam != VK_UP)
        return false;
    const HWND focus = GetFocus();
    if (!focus || focus != message.hwnd || !IsChild(form, focus))
        return false;
    if (SendMessageW(focus, WM_GETDLGCODE, message.wParam, LPARAM(&message)) & DLGC_WANTARROWS)
        return false;
    SetFocus(sibling(focus, forward));
    return true;
}
}  // namespace

bool DialogKeys::isDialogMessage(HWND form, MSG &message)
{
    return moveFocusByArrow(form, message) || IsDialogMessageW(form, &message) != FALSE;
}

void DialogKeys::focusFirst(HWND form)
{
    if (HWND first = GetNextDlgTabItem(form, nullptr, FALSE)) {
        savedFocus_ = first;
        SetFocus(first);
    }
}

std::optional<LRESULT> DialogKeys::handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case DM_GETDEFID: {
        // The focused push button is the default one: Enter presses it.
        HWND focus = GetFocus();
        if (focus && IsChild(form, focus) && isPushButton(focus))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS;  // keys on the bare window are its own: no mnemonics
    case WM_ACTIVATE: {
        const UINT state = LOWORD(wParam);
        const bool minimized = HIWORD(wParam) != 0;
        if (state == WA_INACTIVE) {
            // No focus at all means it has already gone with the activation
            // (Wine drops it first): keep the control that had it before.
            if (HWND focus = GetFocus())
                savedFocus_ = IsChild(form, focus) ? focus : nullptr;
            return 0;
        }
        if (!minimized && savedFocus_ && IsWindowVisible(savedFocus_)) {
            SetFocus(savedFocus_);
            return 0;
        }
        return DefWindowProcW(form, message, wParam, lParam);
    }
    }
    return std::nullopt;
}

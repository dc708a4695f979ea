// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "dialogkeys.h"

namespace {
bool isPushButton(HWND control)
{
    const auto code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}

}  // namespace

bool DialogKeys::isDialogMessage(HWND form, MSG &message)
{
    return IsDialogMessageW(form, &message) != FALSE;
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

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <uxtheme.h>

#include "designfonts.h"
#include "dpi.h"

namespace {
const wchar_t kMemoProperty[] = L"Nocturo.Memo";
}

void Memo::create(HWND parent, const layout::Memo &memo, int dpi)
{
    design_ = memo;
    DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
    if (!memo.enabled)
        style |= WS_DISABLED;
    else
        style |= WS_TABSTOP;
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", memo.text, style, scaled(memo.bounds.left, dpi),
                            scaled(memo.bounds.top, dpi), scaled(memo.bounds.width, dpi),
                            scaled(memo.bounds.height, dpi), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetPropW(hwnd_, kMemoProperty, this);
    // The classic sunken edge, not the visual style's flat line.
    SetWindowTheme(hwnd_, L"", L"");
    font_ = createDesignFont(memo.font, dpi);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    base_.reset(CreateSolidBrush(memo.disabledBase.set ? memo.disabledBase.rgb : GetSysColor(COLOR_BTNFACE)));
}

void Memo::rescale(int, int toDpi)
{
    const layout::Rect &b = design_.bounds;
    SetWindowPos(hwnd_, nullptr, scaled(b.left, toDpi), scaled(b.top, toDpi), scaled(b.width, toDpi),
                 scaled(b.height, toDpi), SWP_NOZORDER | SWP_NOACTIVATE);
    font_ = createDesignFont(design_.font, toDpi);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

Memo *Memo::fromHandle(HWND control)
{
    return control ? static_cast<Memo *>(GetPropW(control, kMemoProperty)) : nullptr;
}

HBRUSH Memo::colours(HDC dc) const
{
    SetTextColor(dc, design_.disabledText.set ? design_.disabledText.rgb : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, design_.disabledBase.set ? design_.disabledBase.rgb : GetSysColor(COLOR_BTNFACE));
    return base_.get();
}

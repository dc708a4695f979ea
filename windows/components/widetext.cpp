// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "widetext.h"

#include <windows.h>

std::wstring fromUtf8(const char *utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    // The count includes the terminator: "abc" gives 4, an empty text 1 and a failed conversion 0.
    if (length <= 1)
        return {};
    std::wstring wide(std::size_t(length - 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    return wide;
}

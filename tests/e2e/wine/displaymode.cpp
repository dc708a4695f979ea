// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Changes the primary display's size, as a player does in the display
// settings, for the end-to-end tests under Wine (in a virtual desktop, whose
// size it changes):
//   displaymode WIDTH HEIGHT
// Prints ChangeDisplaySettingsEx's result and exits with 0 when it succeeded.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: displaymode WIDTH HEIGHT\n");
        return 2;
    }
    const DWORD width = DWORD(std::wcstoul(argv[1], nullptr, 10)), height = DWORD(std::wcstoul(argv[2], nullptr, 10));
    // One of the modes the display lists, at the present colour depth: Wine
    // refuses a bare size where its present mode reports no frequency.
    DEVMODEW now{}, mode{};
    now.dmSize = mode.dmSize = sizeof mode;
    EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &now);
    DWORD i = 0;
    while (EnumDisplaySettingsW(nullptr, i++, &mode))
        if (mode.dmPelsWidth == width && mode.dmPelsHeight == height && mode.dmBitsPerPel == now.dmBitsPerPel)
            break;
    if (mode.dmPelsWidth != width || mode.dmPelsHeight != height) {
        std::fprintf(stderr, "displaymode: the display lists no mode of %lu x %lu\n", width, height);
        return 1;
    }
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    std::printf("%ld\n", result);
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <windows.h>
#include <commctrl.h>

#include "formwindow.h"
#include "main.h"
#include "windowloss.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The name the task bar shows, also while the playing field has no caption.
    FormWindow::setApplicationTitle(L"Nocturo");

    TfrmMain window;
    frmMain = &window;
    frmMain->showCentred(showCommand);
    const WindowLoss loss(frmMain->handle());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (frmMain->isDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    frmMain = nullptr;
    return 0;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "beep.h"
#include "formwindow.h"
#include "main.h"

// The page runs this once its script, the game's code and its face have
// arrived. There is no loop of the program's own: the page's event loop
// delivers every press, key and timer tick to the handlers from here on,
// one at a time.
int main()
{
    // The name the browser's tab shows, also while the playing field has no caption.
    FormWindow::setApplicationTitle("Nocturo");
    prepareBeep();

    static TfrmMain window;
    frmMain = &window;
    frmMain->showCentred();
    return 0;
}

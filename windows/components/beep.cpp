// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "beep.h"

#include <windows.h>

void systemBeep()
{
    MessageBeep(MB_OK);
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "clock.h"

#include <windows.h>

int msecsSinceMidnight()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}

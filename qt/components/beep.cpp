// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "beep.h"

#include <QApplication>

#include "systembeep.h"

void systemBeep()
{
    if (SystemBeep *sound = SystemBeep::live())
        sound->beep();
    else
        QApplication::beep();
}

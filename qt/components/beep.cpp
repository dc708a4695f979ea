// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "beep.h"

#include <QApplication>

void systemBeep()
{
    QApplication::beep();
}

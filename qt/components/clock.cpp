// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "clock.h"

#include <QTime>

int msecsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The system's default beep: the X bell, and where nothing on the desktop has
// taken the bell over, the sound theme's bell event as well (SystemBeep, the
// program's own), as the desktop's settings say. Without a SystemBeep (a
// test's window), the X bell alone.
void systemBeep();

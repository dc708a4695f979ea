// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The system's default beep: the sound of the user's "Default Beep" event.
void systemBeep();

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The system's default beep: on X11 the X server's bell, which the desktop
// turns into its bell sound or a visual bell as its settings say.
void systemBeep();

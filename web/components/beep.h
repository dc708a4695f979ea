// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The page's stand-in for the system's default beep: a short tone through
// the page's audio. A browser lets a page start its audio only in answer to
// the player's own press or key, and the first start takes long, so the
// audio is prepared at the page's first press or key (the Start press at the
// latest) and the tone of a hit starts at once.
void prepareBeep();
void systemBeep();

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The page's stand-in for the system's default beep: a short tone through
// the page's audio. Making the audio takes long, so it is made as the page
// opens (right after its first frame); a browser lets it sound only once
// the player has pressed or typed on the page, so the first press or key
// resumes it, and the tone of every hit, the first one too, starts at once.
void prepareBeep();
void systemBeep();

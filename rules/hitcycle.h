// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The hit cycle's fixed values, the same in every front end.
namespace rules {

// Milliseconds from a hit to the target's jump: the one-shot timer's interval.
constexpr int kHitPause = 500;

// What the guide label under the target says while it waits for a hit, and
// from a hit until the target jumps. ASCII, so every front end can take them
// as they are.
constexpr const char *kWaitingCaption = "Click Me!";
constexpr const char *kHitCaption = "Hit!";

// Pixels between the exit hint's bottom edge and the playing field's.
constexpr int kExitHintGap = 10;

}  // namespace rules

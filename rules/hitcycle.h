// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The hit cycle's fixed texts, the same in every front end. (Its pause is
// Timer1's interval, in main.ui.)
namespace rules {

// What the guide label under the target says while it waits for a hit, and
// from a hit until the target jumps. ASCII, so every front end can take them
// as they are.
constexpr const char *kWaitingCaption = "Click Me!";
constexpr const char *kHitCaption = "Hit!";

}  // namespace rules

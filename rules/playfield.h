// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// Where play mode puts what it shows, the same in every front end.
namespace rules {

// Pixels (of the layout, at 96 dpi) between the exit hint's bottom edge and
// the playing field's; its right edge lies on the field's.
constexpr int kExitHintGap = 10;

}  // namespace rules

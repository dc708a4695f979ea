// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

// The layout's values as the page's stylesheet writes them. Spelled out by
// hand: the C library's formatting would add more to the page's code than
// the rest of the game.
std::string cssColour(unsigned rgb);  // 0xRRGGBB -> "#RRGGBB"
std::string cssPixels(int pixels);    // 12 -> "12px"

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "cssvalues.h"

// Builds stylesheet values digit by digit: colours from the low 24 bits, highest digit first, and
// lengths from any int.
std::string cssColour(unsigned rgb)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kDigits[(rgb >> shift) & 0xFu];
    return text;
}

std::string cssPixels(int pixels)
{
    std::string digits;
    // Negated as unsigned, so even the lowest int has a magnitude.
    unsigned magnitude = pixels < 0 ? 0u - unsigned(pixels) : unsigned(pixels);
    do {
        digits.insert(digits.begin(), char('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    return (pixels < 0 ? "-" : "") + digits + "px";
}

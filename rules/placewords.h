// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

#include "placement.h"

// The target's place in words a voice can say and a hand can use: how far
// across and how far down the playing field the target's middle lies, in
// percent of the field's width and height, rounded to 5. A player who knows
// where the screen's edges are (the pointer stops there) moves that share of
// the way and lands on the target: on screens up to 3840 x 2160 a step of 5
// percent is narrower than the target, so the rounded point stays on it.
// Percent are numbers every voice reads in every language, and the same
// figures in each front end tell the same place.
namespace rules {

struct Whereabouts {
    int across;  // percent of the width, from the left edge
    int down;    // percent of the height, from the top edge
};

Whereabouts whereabouts(Position target, Extent outer, Extent size);

// The sentence with "%1" replaced by the place phrase, whose "%1" and "%2"
// are replaced by the percent across and down. Both texts come translated
// from the front end; a sentence without "%1" comes back as it is.
std::string placeWords(const std::string &sentence, const std::string &place, Position target, Extent outer,
                       Extent size);

}  // namespace rules

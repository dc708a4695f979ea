// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// Where the target goes, decided without any toolkit so that every front end
// places it alike: the same time of day gives the same place in each.

namespace rules {

struct Extent {
    int width;
    int height;
};

struct Position {
    int x;
    int y;
};

// A place for a target of the given size inside the outer size, chosen by a
// generator reseeded from the time of day (milliseconds since midnight) at
// every call: x is drawn before y from the same sequence, with
// 0 <= x < outer.width - target.width and 0 <= y < outer.height - target.height.
// An axis with no room (outer not larger than target) gets 0 and draws nothing.
Position placeTarget(int msecsSinceMidnight, Extent outer, Extent target);

// Whether placeTarget could have put the target at this position inside the
// outer size (on an axis with no room, only 0).
bool withinPlacementRange(Position position, Extent outer, Extent target);

}  // namespace rules

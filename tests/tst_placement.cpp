// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The placement rule, without any toolkit, so that the very same cases run
// natively and in the Windows build (under an emulator where there is one):
// both programs must put the target at the same place for the same time.
#include <cstdio>
#include <set>
#include <utility>

#include "placement.h"

namespace {

struct Case {
    const char *what;
    int msecs;
    rules::Extent outer;
    rules::Extent target;
    rules::Position expected;
};

// Expected places are those Qt's QRandomGenerator gave the Linux build for
// the same seed before the rule moved here.
const Case kCases[] = {
    {"setup window at noon", 43200000, {277, 310}, {249, 193}, {10, 86}},
    {"setup window, another millisecond", 30615123, {277, 310}, {249, 193}, {24, 55}},
    {"1024x768 at midnight", 0, {1024, 768}, {249, 193}, {275, 184}},
    {"1024x768 one millisecond later", 1, {1024, 768}, {249, 193}, {153, 320}},
    {"1024x768, last millisecond of the day", 86399999, {1024, 768}, {249, 193}, {700, 189}},
    {"4K screen", 45296789, {3840, 2160}, {249, 193}, {3046, 1403}},
    // No room across: x is 0 without a draw, so y takes the sequence's first number.
    {"no room across", 30615123, {249, 310}, {249, 193}, {0, 104}},
    {"smaller than the target", 30615123, {200, 150}, {249, 193}, {0, 0}},
    {"one pixel of room", 30615123, {250, 194}, {249, 193}, {0, 0}},
};

// Where a target may lie after a change of the outer size: inside the
// placement's ranges, or to be placed anew.
struct RangeCase {
    const char *what;
    rules::Position position;
    rules::Extent outer;
    bool within;
};

const RangeCase kRangeCases[] = {
    {"top-left corner", {0, 0}, {1024, 768}, true},
    {"furthest right and lowest", {774, 574}, {1024, 768}, true},
    {"one column too far", {775, 0}, {1024, 768}, false},
    {"one row too low", {0, 575}, {1024, 768}, false},
    {"negative", {-1, 10}, {1024, 768}, false},
    {"no room: only 0", {0, 0}, {200, 150}, true},
    {"no room, not at 0", {1, 0}, {200, 150}, false},
};

int failures = 0;

void check(bool ok, const char *what, int a, int b)
{
    if (ok)
        return;
    ++failures;
    std::printf("FAIL %s: got %d, %d\n", what, a, b);
}

}  // namespace

int main()
{
    for (const Case &c : kCases) {
        const rules::Position p = rules::placeTarget(c.msecs, c.outer, c.target);
        check(p.x == c.expected.x && p.y == c.expected.y, c.what, p.x, p.y);
        const rules::Position again = rules::placeTarget(c.msecs, c.outer, c.target);
        check(again.x == p.x && again.y == p.y, "same time, same place", again.x, again.y);
    }

    for (const RangeCase &c : kRangeCases) {
        const bool within = rules::withinPlacementRange(c.position, c.outer, {249, 193});
        check(within == c.within, c.what, c.position.x, c.position.y);
    }

    // Two seconds of placements on a 1024x768 screen: always inside
    // x 0..774 and y 0..574, and spread over the screen.
    std::set<std::pair<int, int>> places;
    for (int ms = 0; ms < 2000; ++ms) {
        const rules::Position p = rules::placeTarget(ms, {1024, 768}, {249, 193});
        check(p.x >= 0 && p.x <= 774 && p.y >= 0 && p.y <= 574, "inside the screen", p.x, p.y);
        places.insert({p.x, p.y});
    }
    check(places.size() > 1900, "distinct places in 2000 ms", int(places.size()), 2000);

    std::printf("%s: %d failure(s)\n", failures ? "FAIL" : "PASS", failures);
    return failures ? 1 : 0;
}

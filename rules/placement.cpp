// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "placement.h"

#include <cstdint>
#include <random>

namespace rules {
namespace {

// Spelled out rather than left to std::uniform_int_distribution, whose
// algorithm each standard library chooses for itself: the seeding through
// std::seed_seq and the Mersenne Twister are fixed by the language, and the
// scaling below is fixed here, so every compiler draws the same numbers.
// (They are also the numbers Qt's QRandomGenerator gives for the same seed.)
int randomBelow(std::mt19937 &generator, int bound)
{
    if (bound <= 0)
        return 0;
    return int((std::uint64_t(generator()) * std::uint64_t(bound)) >> 32);
}

bool withinRandomRange(int value, int bound)
{
    return value >= 0 && value <= (bound > 0 ? bound - 1 : 0);
}

}  // namespace

Position placeTarget(int msecsSinceMidnight, Extent outer, Extent target)
{
    std::seed_seq seed{std::uint32_t(msecsSinceMidnight)};
    std::mt19937 generator(seed);
    const int x = randomBelow(generator, outer.width - target.width);
    const int y = randomBelow(generator, outer.height - target.height);
    return {x, y};
}

bool withinPlacementRange(Position position, Extent outer, Extent target)
{
    return withinRandomRange(position.x, outer.width - target.width)
        && withinRandomRange(position.y, outer.height - target.height);
}

}  // namespace rules

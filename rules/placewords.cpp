// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "placewords.h"

namespace rules {
namespace {

constexpr int kStep = 5;

// The middle's share of the length in percent, to the nearest step: twice
// the middle keeps the arithmetic in whole numbers.
int share(int start, int length, int outer)
{
    if (outer <= 0)
        return 0;
    const long long middle2 = 2LL * start + length;
    const long long steps = (middle2 * 100 + kStep * outer) / (2LL * kStep * outer);
    const long long percent = steps * kStep;
    return int(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

void replace(std::string &text, const std::string &mark, const std::string &by)
{
    const auto at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), by);
}

}  // namespace

Whereabouts whereabouts(Position target, Extent outer, Extent size)
{
    return {share(target.x, size.width, outer.width), share(target.y, size.height, outer.height)};
}

std::string placeWords(const std::string &sentence, const std::string &place, Position target, Extent outer,
                       Extent size)
{
    const Whereabouts w = whereabouts(target, outer, size);
    std::string words = place;
    replace(words, "%1", std::to_string(w.across));
    replace(words, "%2", std::to_string(w.down));
    std::string out = sentence;
    replace(out, "%1", words);
    return out;
}

}  // namespace rules

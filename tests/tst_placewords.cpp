// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The target's place in words, without any toolkit: the same cases run in
// every build. What matters to a player is that the place said is a place on
// the target: moved that share of the way across and down, the pointer hits.
#include <cstdio>
#include <string>

#include "placewords.h"
#include "spoken.h"

namespace {

int failures = 0;

void check(bool ok, const std::string &what)
{
    if (ok)
        return;
    ++failures;
    std::printf("FAIL %s\n", what.c_str());
}

struct Case {
    const char *what;
    rules::Position target;
    rules::Extent outer;
    rules::Whereabouts expected;
};

const rules::Extent kTarget{249, 193};

const Case kCases[] = {
    // Middle at 124.5 of 1024 (12.2 %) and 96.5 of 768 (12.6 %).
    {"top-left corner", {0, 0}, {1024, 768}, {10, 15}},
    // Middle at 898.5 (87.7 %) and 670.5 (87.3 %).
    {"bottom-right corner", {774, 574}, {1024, 768}, {90, 85}},
    // Middle at 511.5 of 1024 (49.95 %) and 383.5 of 768 (49.93 %).
    {"the middle", {387, 287}, {1024, 768}, {50, 50}},
    // 22.5 % exactly rounds up: 230.4 - 124.5 puts the middle at 230.5.
    {"halfway between two steps", {106, 0}, {1024, 768}, {25, 15}},
    {"a 4K screen", {3046, 1403}, {3840, 2160}, {85, 70}},
    // The setup window, smaller than a screen.
    {"the setup window", {10, 86}, {277, 310}, {50, 60}},
    // No room at all: the middle is past the window's middle, and a window
    // with no size has no place to tell.
    {"larger than the window", {0, 0}, {200, 150}, {60, 65}},
    {"no window", {0, 0}, {0, 0}, {0, 0}},
};

// Whether the pointer, moved `percent` of the way along `outer` pixels,
// lands on a target of `length` pixels that starts at `start`.
bool lands(int percent, int start, int length, int outer)
{
    const int point = (percent * outer + 50) / 100;
    return point >= start && point < start + length;
}

// Every place the target can take along one axis of a screen.
void checkAxis(const char *axis, int outer, int length)
{
    int misses = 0, first = -1, last = -1;
    for (int start = 0; start + length <= outer; ++start) {
        const rules::Whereabouts w = rules::whereabouts({start, start}, {outer, outer}, {length, length});
        if (!lands(w.across, start, length, outer))
            ++misses;
        if (start == 0)
            first = w.across;
        last = w.across;
    }
    check(misses == 0, std::string(axis) + " " + std::to_string(outer) + ": " + std::to_string(misses) +
                           " places said off the target");
    check(first < last, std::string(axis) + " " + std::to_string(outer) + ": the two ends are told alike");
}

}  // namespace

int main()
{
    for (const Case &c : kCases) {
        const rules::Whereabouts w = rules::whereabouts(c.target, c.outer, kTarget);
        check(w.across == c.expected.across && w.down == c.expected.down,
              std::string(c.what) + ": " + std::to_string(w.across) + " % across, " + std::to_string(w.down) +
                  " % down");
    }

    // A hand that moves the share said lands on the target, on every screen
    // up to 4K, wherever the target is.
    for (const int width : {1024, 1280, 1366, 1920, 2560, 3840})
        checkAxis("across", width, kTarget.width);
    for (const int height : {768, 1024, 1080, 1440, 2160})
        checkAxis("down", height, kTarget.height);

    // The words: the place phrase goes into the sentence, the figures into
    // the phrase, in whatever order and language the phrase has them.
    const std::string english = rules::placeWords(rules::kPlaySaid, rules::kPlaceWords, {0, 0}, {1024, 768}, kTarget);
    check(english == "Playing. Target 10% from the left, 15% from the top.", "English: " + english);
    const std::string reversed = rules::placeWords("%1", "down %2, across %1", {774, 574}, {1024, 768}, kTarget);
    check(reversed == "down 85, across 90", "figures in the phrase's order: " + reversed);
    const std::string japanese =
        rules::placeWords("ターゲットは %1。", "ひだりから %1パーセント、うえから %2パーセント", {387, 287}, {1024, 768}, kTarget);
    check(japanese == "ターゲットは ひだりから 50パーセント、うえから 50パーセント。", "Japanese: " + japanese);
    check(rules::placeWords(rules::kHitSaid, rules::kPlaceWords, {0, 0}, {1024, 768}, kTarget) == "Hit!",
          "a sentence without a place changed");
    // Two places a player must tell apart are told apart.
    check(rules::placeWords(rules::kMoveSaid, rules::kPlaceWords, {0, 0}, {1024, 768}, kTarget) !=
              rules::placeWords(rules::kMoveSaid, rules::kPlaceWords, {0, 574}, {1024, 768}, kTarget),
          "top and bottom told alike");

    std::printf("%s: %d failure(s)\n", failures ? "FAIL" : "PASS", failures);
    return failures ? 1 : 0;
}

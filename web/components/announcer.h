// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

#include "element.h"
#include "placement.h"

// Says a short text to the player's screen reader without showing anything:
// where the target is, "Hit!", that the panel is back. The page's one live
// region, polite, so the screen reader finishes what it is saying first; the
// labels that only sit there are none.
//
// A live region is read when text is added to it, not when the same text is
// set again: so it holds two lines and puts each text into the one that is
// empty, clearing the other, and "Hit!" after "Hit!" is heard each time. It
// lies outside the window, where no press reaches it, clipped to nothing.
//
// Texts come as the game's English sources (rules/spoken.h) and are said in
// the browser's language (translations.h). The region is the page's own
// (index.html): seen by screen readers, not by the eye or the pointer.
class Announcer
{
public:
    void create();

    void announce(const char *sentence);
    // The sentence with the target's place put in, worded by the rule all
    // front ends share.
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size);

private:
    void say(const std::string &text);

    Element lines_[2];
    int next_ = 0;
};

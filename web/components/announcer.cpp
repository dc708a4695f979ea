// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "announcer.h"

#include "placewords.h"
#include "spoken.h"
#include "translations.h"

// Puts each sentence into the browser's language, with the target's place worded in if given, and
// writes it to two lines in turn; create() must come first.
void Announcer::create()
{
    lines_[0].take("announcer-0");
    lines_[1].take("announcer-1");
}

void Announcer::announce(const char *sentence)
{
    say(translated(sentence));
}

void Announcer::announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
{
    say(rules::placeWords(translated(sentence), translated(rules::kPlaceWords), target, outer, size));
}

void Announcer::say(const std::string &text)
{
    lines_[1 - next_].setText("");
    lines_[next_].setText(text.c_str());
    next_ = 1 - next_;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "announcer.h"

#include "placewords.h"
#include "spoken.h"
#include "translations.h"

void Announcer::create()
{
    region_.create("div", "announcer");
    region_.setAttribute("aria-live", "polite");
    // Seen by screen readers, not by the eye or the pointer.
    for (const char *style : {"position:fixed", "left:0", "top:0", "width:1px", "height:1px", "overflow:hidden",
                              "clip-path:inset(50%)", "white-space:nowrap", "pointer-events:none"}) {
        const std::string s(style);
        const auto colon = s.find(':');
        region_.setStyle(s.substr(0, colon).c_str(), s.substr(colon + 1));
    }
    lines_[0].create("div", "announcer-0", &region_);
    lines_[1].create("div", "announcer-1", &region_);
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
    lines_[next_].setText(text);
    next_ = 1 - next_;
}

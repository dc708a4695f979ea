// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "element.h"
#include "layout.h"

// The layout's faces are the classic Windows ones, which a visitor's
// computer may not have. The Japanese face is the page's own (a cut-down
// IPA Gothic that nocturo.css names "Nocturo Gothic"), so the Japanese texts
// look the same everywhere; Arial is common, with its metric twins after it.
// Should the page's face not arrive, the designed face itself, or IPAPGothic
// (the face the page's own is cut from), lays the texts out as designed
// where the visitor has one of them; every list ends in the generic
// sans-serif, a Gothic face, where the browser's default face would be a
// serif one. (A fixed-pitch Gothic face's kana are wider than these
// proportional ones: in one, line 11 of the memo wraps.)
// Heights are the layout's pixel heights, which are CSS pixels on the page.
void applyDesignFont(Element &element, const layout::Font &font);

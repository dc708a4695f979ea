// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "element.h"
#include "layout.h"

// The layout's faces are the classic Windows ones, which a visitor's
// computer may not have. The Japanese face is the page's own (a cut-down
// IPA Gothic that nocturo.css names "Nocturo Gothic"), so the Japanese texts
// look the same everywhere; Arial is common, with its metric twins after it.
// Heights are the layout's pixel heights, which are CSS pixels on the page.
void applyDesignFont(Element &element, const layout::Font &font);

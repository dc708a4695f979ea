// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "gdi.h"
#include "layout.h"

// The layout's faces are those of a Japanese Windows: "ＭＳ Ｐゴシック" and
// Arial. Windows quietly puts another face in place of one that is not
// installed, and for the Japanese name that face may lack the Japanese
// glyphs, so the nearest installed proportional Japanese face is named
// instead. The height is the layout's pixel height without internal leading,
// scaled from 96 dpi to the given DPI; a width other than 0 is the average
// character width of a face drawn narrower than its own.
OwnedFont createDesignFont(const layout::Font &font, int dpi, int averageWidth = 0);

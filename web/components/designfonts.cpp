// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "designfonts.h"

#include <cstring>

#include "cssvalues.h"

namespace {

// Pairs a layout family name with a whole CSS font list. The list goes into the style as it
// stands, so it carries its own quotes and commas.
struct Substitute {
    const char *family;
    const char *css;
};

const Substitute kSubstitutes[] = {
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",  // ＭＳ Ｐゴシック
     "\"Nocturo Gothic\", \"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF\", "
     "\"MS PGothic\", IPAPGothic, sans-serif"},
    {"Arial", "Arial, \"Liberation Sans\", Arimo, Helvetica, sans-serif"},
};

std::string cssFamily(const char *family)
{
    // Names must match byte for byte, case included.
    for (const Substitute &s : kSubstitutes) {
        if (std::strcmp(s.family, family) == 0)
            return s.css;
    }
    // A family outside the table is tried first: Verdana gives "Verdana", "Nocturo Gothic",
    // sans-serif. The name is not escaped, so it must hold no double quote.
    return std::string("\"") + family + "\", \"Nocturo Gothic\", sans-serif";
}

}  // namespace

void applyDesignFont(Element &element, const layout::Font &font)
{
    element.setStyle("font-family", cssFamily(font.family));
    element.setStyle("font-size", cssPixels(font.pixelHeight));
    element.setStyle("font-weight", font.bold ? "bold" : "normal");
    element.setStyle("font-style", font.italic ? "italic" : "normal");
}

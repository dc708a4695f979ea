// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "designfonts.h"

#include <QFont>
#include <QWidget>

namespace {
// Registers substitute faces for the layout's fonts and turns the point sizes set in a widget tree
// into pixel heights that no longer depend on the desktop's DPI.
constexpr qreal kDesignDpi = 96.0;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    // Metric-compatible with Arial, so texts keep their designed widths.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void useDesignPixelFonts(QWidget *root)
{
    const auto convert = [](QWidget *w) {
        // Widgets that only inherit a font follow their parent. A font already in pixels reports
        // -1 points, so a second pass changes nothing.
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSizeF() <= 0)
            return;
        QFont font = w->font();
        // 9 points become 9 * 96 / 72 = 12 pixels.
        font.setPixelSize(qRound(font.pointSizeF() * kDesignDpi / 72.0));
        w->setFont(font);
    };
    convert(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        convert(child);
}

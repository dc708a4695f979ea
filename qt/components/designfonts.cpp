// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "designfonts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace {
constexpr qreal kDesignDpi = 96.0;
}

QString installedFace(const QString &family)
{
    // One list of the installed faces, read once: QFontDatabase::hasFamily()
    // has fontconfig resolve the name as an alias on every call, which costs
    // more than reading the whole list. The program adds no faces while it runs.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const QString &substitute : QFont::substitutes(family)) {
        if (installed.contains(substitute, Qt::CaseInsensitive))
            return substitute;
    }
    return family;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    // Metric-compatible with Arial, so texts keep their designed widths.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void useDesignPixelFont(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pointSizeF() <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(qRound(font.pointSizeF() * kDesignDpi / 72.0));
    // Name the face this desktop has straight away: asked for a face it does
    // not know, Qt first has fontconfig sort every installed font for the
    // nearest match, which costs more than all the rest of the start-up's text.
    font.setFamily(installedFace(font.family()));
    // The faces the layout asks for cover every character of its texts, so
    // Qt need not build (and ask fontconfig for) a chain of fallback faces.
    font.setStyleStrategy(QFont::NoFontMerging);
    widget->setFont(font);
}

DesignFonts::DesignFonts()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DesignFonts::~DesignFonts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DesignFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    useDesignPixelFont(widget);
    // The window's face becomes the application's before its children are
    // built: otherwise Qt loads the desktop's default face as well, for the
    // widgets that measure text before the window's font reaches them.
    if (widget->isWindow() && widget->testAttribute(Qt::WA_SetFont)
        && QApplication::font() != widget->font())
        QApplication::setFont(widget->font());
    return false;
}

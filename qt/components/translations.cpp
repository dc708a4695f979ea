// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void installTranslations()
{
    // English, the sources' language, needs no file; a language without one
    // is spoken in English too.
    static QTranslator translator;
    if (translator.isEmpty() && translator.load(QLocale(), QStringLiteral("nocturo"), QStringLiteral("_"),
                                                QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&translator);
}
